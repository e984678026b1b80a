#pragma once

#include <memory>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"

namespace busline {

class ColliderProxy;
class RigidBody;
struct Shape;

/// A solid shape or a trigger volume, present while it is enabled. Without a rigid body on or above its object it
/// stands still. Its fields are read at the first step or query after it is enabled.
///
/// A trigger notices any collider as long as one of the two has a rigid body, kinematic or not.
class Collider : public Component {
public:
    bool isTrigger = false;
    float grip = 1;  ///< Scales the grip of tyres: asphalt 1, gravel less.

    Collider();
    ~Collider() override;

    RigidBody* Body() const;
    Bounds WorldBounds() const;

private:
    friend class ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    virtual Bounds LocalBounds() const = 0;
    /// Nothing when the fields describe no shape.
    virtual std::shared_ptr<Shape> MakeShape(Vec3 scale) = 0;

    std::unique_ptr<ColliderProxy> proxy;
};

class BoxCollider final : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

private:
    Bounds LocalBounds() const override;
    std::shared_ptr<Shape> MakeShape(Vec3 scale) override;
};

class SphereCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;

private:
    Bounds LocalBounds() const override;
    std::shared_ptr<Shape> MakeShape(Vec3 scale) override;
};

/// Upright.
class CapsuleCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;

private:
    Bounds LocalBounds() const override;
    std::shared_ptr<Shape> MakeShape(Vec3 scale) override;
};

/// For things that stand still.
class MeshCollider final : public Collider {
public:
    MeshPtr mesh;

private:
    Bounds LocalBounds() const override;
    std::shared_ptr<Shape> MakeShape(Vec3 scale) override;

    std::shared_ptr<Shape> triangles;  ///< Slow to index, so kept while the collider is off.
};

/// Terrain: a grid of heights that starts at its object and runs along x and z.
/// Each cell is split from its (x + 1, z) corner to its (x, z + 1) corner.
class HeightFieldCollider final : public Collider {
public:
    IVec2 points{0};
    float spacing = 1;
    std::vector<float> heights;  ///< Rows of `points.x`, in rising z.

private:
    Bounds LocalBounds() const override;
    std::shared_ptr<Shape> MakeShape(Vec3 scale) override;
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;            ///< Out of the other collider.
    Vec3 relativeVelocity;  ///< The other's velocity less one's own, just before they met.
};

}  // namespace busline
