#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/internal/shape.h"

namespace busline {

class BodyProxy;
class PhysicsWorld;

/// An enabled collider as the physics knows it. It catches up with its object only when a step or a query needs it.
class ColliderProxy final : public Tracked {
public:
    ColliderProxy(Collider& collider, PhysicsWorld& world);
    ~ColliderProxy() override;

    /// Nothing while the collider is off.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }

    void NoteMoved();
    void CatchUp();

    Collider& collider;
    const uint64_t serial;  ///< Rises in the order of enabling.
    std::shared_ptr<Shape> shape;
    btCollisionObject object;
    BodyProxy* body = nullptr;
    Pose onBody;  ///< Of the geometry, in the frame of the body's object.
    bool isTrigger = false;

    /// Leaves the world until the next `CatchUp`, which looks for its body afresh.
    void Unbind();

private:
    void Rebind();
    void Withdraw();
    void Place();
    Pose GeometryPose() const { return collider.Owner().WorldPose() * Pose{shape->offset}; }

    PhysicsWorld& world;
    Vec3 scale{0};
    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    bool isStale = false;
    bool wasMovedByHand = false;
};

}  // namespace busline
