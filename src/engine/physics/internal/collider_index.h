#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/bullet.h"
#include "engine/physics/physics.h"

namespace busline {

class ColliderProxy;

/// Finds colliders by place. Scenery, the solids of bodies and triggers each have a tree, since most searches want
/// only one of them.
class ColliderIndex {
public:
    explicit ColliderIndex(btCollisionWorld& narrowPhase) : narrowPhase(narrowPhase) {}

    btDbvt& TreeFor(const ColliderProxy& collider);
    /// Rebuilds the scenery's tree after colliders came or went. One built leaf by leaf is deep and lopsided, and a
    /// wheel's ray would wander through much of it.
    void Settle();

    /// A radius of 0 casts a ray. `direction` is of unit length, here and below.
    std::optional<Hit> Cast(Vec3 origin, float radius, Vec3 direction, float length, const QueryFilter& filter) const;
    std::optional<Hit> RaycastScenery(Vec3 origin, Vec3 direction, float length, LayerMask layers) const;
    std::vector<Collider*> Overlap(btCollisionShape& shape, const Pose& pose, const QueryFilter& filter) const;
    /// What a body's collider touches where one of the two is a trigger.
    std::vector<ColliderProxy*> TriggerPartners(ColliderProxy& collider, LayerMask layers) const;

private:
    struct Sweep;

    std::vector<const btDbvt*> TreesFor(const QueryFilter& filter) const;
    void CastThrough(const btDbvt& tree, Sweep& sweep) const;
    static std::optional<Hit> SweepAgainst(ColliderProxy& collider, const Sweep& sweep);
    bool Touch(btCollisionObject& a, btCollisionObject& b) const;

    btCollisionWorld& narrowPhase;
    btDbvt scenery;
    btDbvt moving;
    btDbvt triggers;
    int sceneryLeavesSettled = 0;
    mutable btAlignedObjectArray<const btDbvtNode*> stack;
};

}  // namespace busline
