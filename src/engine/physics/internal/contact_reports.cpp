/*
 * Turns the outcome of a step into callbacks. Collisions come from Bullet's manifolds and triggers
 * from a search of the index, and both are kept as pairs under the colliders' serials. Comparing
 * these pairs with those of the step before tells a new touch from a lasting one. `Tell` then
 * passes the news to the collider's object and, if that is another, to its body's.
 */
#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace busline {
namespace {

/// Nothing for a body that has lost its colliders.
ColliderProxy* ColliderAt(const btCollisionObject& object, Vec3 point) {
    if (!btRigidBody::upcast(&object)) return ColliderProxy::Of(static_cast<Collider&>(ComponentOf(object)));

    ColliderProxy* nearest = nullptr;
    float least = kFloatMax;
    // A body is a single object to Bullet, so the contact point has to pick the collider: the
    // nearest bounds win, and the first wins a tie. Gaps of 0.3, 0 and 0 give the second.
    for (ColliderProxy* part : BodyProxy::Of(&static_cast<RigidBody&>(ComponentOf(object)))->colliders) {
        const float gap = Distance(part->collider.WorldBounds().ClosestPoint(point), point);
        if (part->isTrigger || gap >= least) continue;
        nearest = part;
        least = gap;
    }
    return nearest;
}

// Taken from before the step, as the solver has since changed the velocities of bodies that hit.
Vec3 ApproachOf(const ColliderProxy& collider) { return collider.body ? collider.body->velocityBeforeStep : Vec3{0}; }

std::pair<uint64_t, uint64_t> KeyOf(const ColliderProxy& a, const ColliderProxy& b) {
    return std::minmax(a.serial, b.serial);
}

}  // namespace

template <class Argument>
void PhysicsWorld::Tell(Collider& collider, void (Component::*callback)(Argument&),
                        std::type_identity_t<Argument>& argument) {
    const auto tell = [&](const SceneObject& object) {
        // By index, since a callback may add components.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& listener = *object.Components()[i];
            if (listener.IsActiveAndEnabled()) Guarded([&] { (listener.*callback)(argument); });
        }
    };
    const RigidBody* body = collider.Body();
    tell(collider.Owner());
    if (body && &body->Owner() != &collider.Owner()) tell(body->Owner());
}

void PhysicsWorld::ReportCollisions() {
    // Gathered first: a callback that switches a collider off changes the manifolds.
    std::vector<std::pair<Collider*, Collision>> news;
    const Pairs before = std::exchange(touching, {});
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold while the bounds overlap, even without a point of contact.
        if (manifold.getNumContacts() == 0) continue;
        const Vec3 point = FromBullet(manifold.getContactPoint(0).getPositionWorldOnB());
        const Vec3 normal = FromBullet(manifold.getContactPoint(0).m_normalWorldOnB);
        const ColliderProxy* a = ColliderAt(*manifold.getBody0(), point);
        const ColliderProxy* b = ColliderAt(*manifold.getBody1(), point);
        if (!a || !b) continue;

        const bool isFirst = touching.try_emplace(KeyOf(*a, *b), Pair{a->collider, b->collider}).second;
        if (!isFirst || before.contains(KeyOf(*a, *b))) continue;
        const Vec3 approach = ApproachOf(*b) - ApproachOf(*a);
        // Each side gets the other's motion relative to itself and a normal that points towards
        // it. If `a` runs at 10 along x into scenery, `a` is told -10 and `b` 10.
        news.emplace_back(&a->collider, Collision{b->collider, point, normal, approach});
        news.emplace_back(&b->collider, Collision{a->collider, point, -normal, -approach});
    }
    for (const auto& [collider, collision] : news) Tell(*collider, &Component::OnCollisionEnter, collision);
}

void PhysicsWorld::ReportTriggers() {
    // Placing the bodies and the collision callbacks may have moved colliders, and the search
    // needs their leaves up to date.
    CatchUpColliders();
    const Pairs before = std::exchange(overlapping, {});
    for (const BodyProxy* body : bodies) {
        for (ColliderProxy* part : body->colliders) {
            for (ColliderProxy* other : index.TriggerPartners(*part, CollidesWith(part->collider.Owner().GetLayer()))) {
                // Colliders of two bodies may find each other from both sides; the shared key
                // keeps one entry. Two colliders without bodies never make a pair, as the search
                // starts from bodies.
                overlapping.try_emplace(KeyOf(*part, *other), Pair{part->collider, other->collider});
            }
        }
    }

    const auto tellBoth = [](const Pair& pair, void (Component::*callback)(Collider&)) {
        if (!pair.first || !pair.second) return;
        Tell(*pair.first, callback, *pair.second);
        Tell(*pair.second, callback, *pair.first);
    };
    // With pairs A and B before, and B and C now, A exits first; then B stays and C enters.
    for (const auto& [key, pair] : before) {
        if (!overlapping.contains(key)) tellBoth(pair, &Component::OnTriggerExit);
    }
    for (const auto& [key, pair] : overlapping) {
        tellBoth(pair, before.contains(key) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

}  // namespace busline
