/*
 * Finds colliders by ray, swept sphere and overlap. They are kept in three Bullet trees: solid
 * ones without a body, solid ones with a body, and triggers. A query walks the trees it needs by
 * bounding box, filters the leaves by layer and ignored object, and tests the rest exactly. In a
 * cast, the trees share one Sweep that shortens with each hit, so the last hit is the nearest.
 * Directions must have unit length, or the distances are not true lengths.
 */
#include "engine/physics/internal/collider_index.h"

#include "engine/physics/internal/collider_proxy.h"

namespace busline {
namespace {

/// Beyond any map, and short enough to keep a float's precision along it.
constexpr float kLongestCast = 10000;

template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Visit visit) : visit(std::move(visit)) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<ColliderProxy*>(leaf->data)); }

    Visit visit;
};

struct AnyContact final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // A contact may be reported while the shapes are still a little apart; only a distance of
        // zero or less counts as touching.
        touches |= point.getDistance() <= 0;
        return 0;
    }

    bool touches = false;
};

bool Accepts(const QueryFilter& filter, const ColliderProxy& proxy) {
    const SceneObject& object = proxy.collider.Owner();
    return filter.layers.Has(object.GetLayer()) && !(filter.ignored && object.IsUnder(*filter.ignored));
}

btTransform At(Vec3 position) { return btTransform{btMatrix3x3::getIdentity(), ToBullet(position)}; }

/// Bullet casts at a box by iteration, which is slow, and too rough for a wheel to stand on.
std::optional<Hit> RaycastBox(ColliderProxy& box, Vec3 origin, Vec3 direction, float length) {
    const btTransform& frame = box.object.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape&>(*box.shape->geometry).getHalfExtentsWithMargin();
    const btVector3 from = frame.invXform(ToBullet(origin));
    // A vector times a matrix uses the transpose, which turns the direction into the box's own
    // frame.
    const btVector3 along = ToBullet(direction) * frame.getBasis();
    // The ray is inside the box while it is between all three pairs of faces at once. From x = -5
    // along +x at a box of half size 1 around the origin, the x faces give 4 to 6: it enters at 4,
    // through the face that looks to -x.
    float enter = -kFloatMax;
    float leave = length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces, the ray either misses the box or is not limited by this axis.
        if (std::abs(along[axis]) < 1e-9f) {
            if (std::abs(from[axis]) > half[axis]) return {};
            continue;
        }
        const float middle = -from[axis] / along[axis];
        const float reach = half[axis] / std::abs(along[axis]);
        if (middle - reach > enter) {
            enter = middle - reach;
            face = axis;
        }
        leave = std::min(leave, middle + reach);
    }
    // A negative entry means that the ray starts inside the box or has it behind. As `leave` began
    // at the length, a box out of reach fails too.
    if (enter < 0 || enter > leave) return {};
    return Hit{&box.collider, origin + direction * enter,
               FromBullet(frame.getBasis().getColumn(face)) * -Sign(along[face]), enter};
}

std::optional<Hit> RaycastAgainst(ColliderProxy& proxy, Vec3 origin, Vec3 direction, float length) {
    if (proxy.shape->geometry->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RaycastBox(proxy, origin, direction, length);

    const Vec3 end = origin + direction * length;
    btCollisionWorld::ClosestRayResultCallback result{ToBullet(origin), ToBullet(end)};
    btCollisionWorld::rayTestSingle(At(origin), At(end), &proxy.object, proxy.shape->geometry.get(),
                                    proxy.object.getWorldTransform(), result);
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    return Hit{&proxy.collider, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
               result.m_closestHitFraction * length};
}

}  // namespace

/// A cast under way. Each hit shortens it.
struct ColliderIndex::Sweep {
    Vec3 origin;
    float radius;
    Vec3 direction;
    float length;
    const QueryFilter& filter;
    std::optional<Hit> nearest{};
};

btDbvt& ColliderIndex::TreeFor(const ColliderProxy& collider) {
    // A trigger goes here even when it has a body, so TreesFor can leave out all triggers at once.
    if (collider.isTrigger) return triggers;
    return collider.body ? moving : scenery;
}

void ColliderIndex::Settle() {
    // Rebuilding goes over the whole tree, so it is done only when the number of leaves differs
    // from that at the last call.
    if (std::exchange(sceneryLeavesSettled, scenery.m_leaves) == scenery.m_leaves) return;
    scenery.optimizeTopDown();
}

std::vector<const btDbvt*> ColliderIndex::TreesFor(const QueryFilter& filter) const {
    if (filter.findsTriggers) return {&scenery, &moving, &triggers};
    return {&scenery, &moving};
}

std::optional<Hit> ColliderIndex::Cast(Vec3 origin, float radius, Vec3 direction, float length,
                                       const QueryFilter& filter) const {
    Sweep sweep{origin, radius, direction, std::min(length, kLongestCast), filter};
    for (const btDbvt* tree : TreesFor(filter)) CastThrough(*tree, sweep);
    return sweep.nearest;
}

std::optional<Hit> ColliderIndex::RaycastScenery(Vec3 origin, Vec3 direction, float length, LayerMask layers) const {
    const QueryFilter filter{.layers = layers};
    Sweep sweep{origin, 0, direction, length, filter};
    CastThrough(scenery, sweep);
    return sweep.nearest;
}

void ColliderIndex::CastThrough(const btDbvt& tree, Sweep& sweep) const {
    LeafVisitor visitor{[&](ColliderProxy& proxy) {
        if (!Accepts(sweep.filter, proxy)) return;
        const auto hit = sweep.radius > 0 ? SweepAgainst(proxy, sweep)
                                          : RaycastAgainst(proxy, sweep.origin, sweep.direction, sweep.length);
        if (!hit) return;
        sweep.nearest = hit;
        // Later tests reach only this far, so a hit replaces the nearest one without a comparison.
        // The walk under way keeps the length it began with; the next tree starts with the shorter
        // one.
        sweep.length = hit->distance;
    }};
    btVector3 inverse;
    unsigned int isNegative[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = sweep.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / sweep.direction[axis];
        isNegative[axis] = inverse[axis] < 0;
    }
    // The hair's breadth keeps a ray that runs exactly along the seam between two colliders from missing both.
    const btVector3 girth = ToBullet(Vec3{sweep.radius + 1e-3f});
    // Widening the boxes by the radius lets a ray test stand for the sphere's sweep. The walk uses
    // the shared `stack`, so a visitor must not start another one on it.
    tree.rayTestInternal(tree.m_root, ToBullet(sweep.origin), ToBullet(sweep.origin + sweep.direction * sweep.length),
                         inverse, isNegative, sweep.length, -girth, girth, stack, visitor);
}

std::optional<Hit> ColliderIndex::SweepAgainst(ColliderProxy& collider, const Sweep& sweep) {
    btSphereShape sphere{sweep.radius};
    const Vec3 end = sweep.origin + sweep.direction * sweep.length;
    btCollisionWorld::ClosestConvexResultCallback result{ToBullet(sweep.origin), ToBullet(end)};
    btCollisionWorld::objectQuerySingle(&sphere, At(sweep.origin), At(end), &collider.object,
                                        collider.shape->geometry.get(), collider.object.getWorldTransform(), result, 0);
    // A sphere that already touches the collider at the start gives a fraction of 0, which counts
    // as no hit.
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
    return Hit{&collider.collider, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
               result.m_closestHitFraction * sweep.length};
}

bool ColliderIndex::Touch(btCollisionObject& a, btCollisionObject& b) const {
    // Bounding boxes are compared first, to spare distant pairs the costlier exact test.
    if (!Intersect(VolumeOf(*a.getCollisionShape(), a.getWorldTransform()),
                   VolumeOf(*b.getCollisionShape(), b.getWorldTransform())))
        return false;
    AnyContact result;
    narrowPhase.contactPairTest(&a, &b, result);
    return result.touches;
}

std::vector<Collider*> ColliderIndex::Overlap(btCollisionShape& shape, const Pose& pose,
                                              const QueryFilter& filter) const {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(pose));
    std::vector<Collider*> found;
    LeafVisitor visitor{[&](ColliderProxy& proxy) {
        if (Accepts(filter, proxy) && Touch(probe, proxy.object)) found.push_back(&proxy.collider);
    }};
    for (const btDbvt* tree : TreesFor(filter))
        tree->collideTV(tree->m_root, VolumeOf(shape, probe.getWorldTransform()), visitor);
    return found;
}

std::vector<ColliderProxy*> ColliderIndex::TriggerPartners(ColliderProxy& collider, LayerMask layers) const {
    std::vector<ColliderProxy*> found;
    LeafVisitor visitor{[&](ColliderProxy& other) {
        // Colliders of one body never pair up, and neither do two without any, since null equals
        // null. This also keeps a collider from finding itself.
        if (other.body != collider.body && Accepts({.layers = layers}, other) && Touch(collider.object, other.object))
            found.push_back(&other);
    }};
    const btDbvtVolume volume = VolumeOf(*collider.shape->geometry, collider.object.getWorldTransform());
    triggers.collideTVNoStackAlloc(triggers.m_root, volume, stack, visitor);
    // Moving colliders are not searched, so a trigger and a moving solid are found as partners
    // only when this is called for the solid.
    if (collider.isTrigger) scenery.collideTVNoStackAlloc(scenery.m_root, volume, stack, visitor);
    return found;
}

}  // namespace busline
