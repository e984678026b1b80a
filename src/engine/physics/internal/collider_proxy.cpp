/*
 * Keeps a collider's geometry, search-tree leaf and tie to its body in line with the scene. A move
 * only queues the proxy on the world's `staleColliders`; the work waits for `CatchUp`, which
 * rebinds after a move by hand and then places the geometry. `Withdraw` undoes both, and the
 * missing leaf makes the next `Rebind` start from nothing.
 */
#include "engine/physics/internal/collider_proxy.h"

#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace busline {
namespace {

/// Differences this small are the rounding of a pose far from the origin.
constexpr float kTolerance = 2e-3f;
/// Room around a moving collider's leaf, so that its tree need not change at every step.
constexpr float kLeafSlack = 0.5f;

// Two axes fix a rotation, and unlike quaternions they also match when q and -q stand for the same
// turn.
bool IsNear(const Pose& a, const Pose& b) {
    return Distance(a.position, b.position) < kTolerance && Distance(a.Forward(), b.Forward()) < kTolerance &&
           Distance(a.Right(), b.Right()) < kTolerance;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, PhysicsWorld& world)
    : collider(collider), serial(world.NextSerial()), world(world) {
    object.setUserPointer(static_cast<Component*>(&collider));
    Unbind();
}

ColliderProxy::~ColliderProxy() { Withdraw(); }

void ColliderProxy::NoteMoved() {
    wasMovedByHand |= !world.IsPlacingBodies();
    if (!std::exchange(isStale, true)) world.staleColliders.emplace_back(this);
}

void ColliderProxy::Unbind() {
    Withdraw();
    NoteMoved();
    // Set here as well, since `NoteMoved` leaves it alone while the world is placing bodies.
    wasMovedByHand = true;
}

void ColliderProxy::CatchUp() {
    isStale = false;
    if (std::exchange(wasMovedByHand, false)) Rebind();
    if (shape) Place();
}

void ColliderProxy::Rebind() {
    const Vec3 newScale = collider.Owner().WorldScale();
    BodyProxy* newBody = BodyProxy::Of(collider.Body());
    if (!leaf || newBody != body || Distance(newScale, scale) > kTolerance) {
        Withdraw();
        scale = newScale;
        shape = collider.MakeShape(scale);
        if (!shape) return;
        object.setCollisionShape(shape->geometry.get());
        isTrigger = collider.isTrigger;
        body = newBody;
        if (body) body->Attach(*this);
    }
    if (!body) return;

    const Pose frame = body->Owner().WorldPose();
    const Pose pose = GeometryPose();
    const Pose relative{Inverse(frame.rotation) * (pose.position - frame.position),
                        Inverse(frame.rotation) * pose.rotation};
    // A body moved as a whole keeps its shape: a body at x = 10 and its collider at x = 12, both
    // moved by 5, still give 2. After a rebuild `leaf` is null, so the new tie is stored whatever
    // the pose.
    if (leaf && IsNear(relative, onBody)) return;
    onBody = relative;
    body->NoteReshaped();
}

void ColliderProxy::Withdraw() {
    if (leaf) tree->remove(std::exchange(leaf, nullptr));
    if (body) std::exchange(body, nullptr)->Detach(*this);
    if (object.getBroadphaseHandle()) world.RemoveScenery(object);
}

void ColliderProxy::Place() {
    object.setWorldTransform(ToBullet(GeometryPose()));
    btDbvtVolume volume = VolumeOf(*shape->geometry, object.getWorldTransform());
    // Comes before `update`, which may grow `volume` by the slack; the broad phase gets the tight
    // box.
    if (!body && !isTrigger) world.PlaceScenery(object, volume);

    if (leaf) {
        tree->update(leaf, volume, kLeafSlack);
    } else {
        tree = &world.index.TreeFor(*this);
        leaf = tree->insert(volume, this);
    }
}

}  // namespace busline
