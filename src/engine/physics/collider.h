#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/mesh.h"

namespace busline {

class RigidBody;

/// A solid shape or a trigger volume, present while it is enabled. Without a rigid body on or above its object it
/// stands still. Its fields are read when it is enabled.
class Collider : public Component {
public:
    bool isTrigger = false;
    float grip = 1;  ///< Scales the grip of tyres: asphalt 1, gravel less.

    RigidBody* Body() const;
    Bounds WorldBounds() const;
};

class BoxCollider final : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
};

/// Upright.
class CapsuleCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
};

/// For things that stand still.
class MeshCollider final : public Collider {
public:
    MeshPtr mesh;
};

/// Terrain: a grid of heights that starts at its object and runs along x and z.
class HeightFieldCollider final : public Collider {
public:
    IVec2 points{0};
    float spacing = 1;
    std::vector<float> heights;  ///< Rows of `points.x`, in rising z.
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
};

}  // namespace busline
