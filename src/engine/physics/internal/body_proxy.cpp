/*
 * Keeps a Bullet rigid body in step with its component and object. Changes only raise flags;
 * CatchUp then takes in a moved object first and rebuilds the compound second, because the rebuild
 * places the body from `current`. BeginStep and EndStep frame a simulation step, and PlaceObject
 * writes the outcome back to the object. `current` is the object's pose, while Bullet's transform
 * stands at the centre of mass.
 */
#include "engine/physics/internal/body_proxy.h"

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace busline {
namespace {

constexpr float kSleepSpeed = 0.05f;
/// A kinematic body that covers more in one step was put there, and shoves nothing on its way.
constexpr float kLongestStride = 2;
constexpr float kSweptRadius = 0.1f;

}  // namespace

BodyProxy::BodyProxy(RigidBody& component) : component(component), rigid(1, nullptr, &compound, {1, 1, 1}) {
    rigid.setUserPointer(static_cast<Component*>(&component));
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    // Stops the world from setting its own gravity when the body is added; BeginStep sets it for
    // each body.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

void BodyProxy::Enter(PhysicsWorld& newWorld) {
    world = &newWorld;
    world->bodies.push_back(this);
    isReshaped = wasMovedByHand = true;
    UnbindColliders();
}

// The loop relies on Unbind to take the collider off `colliders`.
void BodyProxy::Leave() {
    while (!colliders.empty()) colliders.back()->Unbind();
    world->dynamics.removeRigidBody(&rigid);
    std::erase(std::exchange(world, nullptr)->bodies, this);
}

void BodyProxy::UnbindColliders() const {
    for (const Collider* collider : Owner().GetAllInChildren<Collider>()) {
        if (ColliderProxy* proxy = ColliderProxy::Of(*collider)) proxy->Unbind();
    }
}

void BodyProxy::Attach(ColliderProxy& collider) {
    colliders.push_back(&collider);
    isReshaped = true;
}

void BodyProxy::Detach(ColliderProxy& collider) {
    std::erase(colliders, &collider);
    isReshaped = true;
}

// Moves made while the world itself places objects are results, and must not be read back as
// input.
void BodyProxy::NoteMoved() { wasMovedByHand |= world && !world->IsPlacingBodies(); }

BodyProxy& BodyProxy::Fresh() {
    if (world) {
        world->CatchUpColliders();
        CatchUp();
    } else {
        WeighShape();
    }
    return *this;
}

void BodyProxy::CatchUp() {
    FollowObjectIfMoved();
    if (std::exchange(isReshaped, false)) Reshape();
}

void BodyProxy::FollowObjectIfMoved() {
    if (!std::exchange(wasMovedByHand, false)) return;
    const Pose pose = Owner().WorldPose();
    const bool glides = isKinematic && Distance(pose.position, current.position) < kLongestStride;
    previous = current = pose;
    rigid.setWorldTransform(CenterTransform());
    // Bullet derives a kinematic body's speed from the gap between these two transforms. A move of
    // 0.5 leaves the gap, so the body pushes; a move of 3 closes it.
    if (!glides) rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.updateInertiaTensor();
}

void BodyProxy::Reshape() {
    world->dynamics.removeRigidBody(&rigid);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
    // Only after the compound has let go of its children, which these pointers keep alive.
    shapesInUse.clear();

    WeighShape();
    for (const ColliderProxy* collider : colliders) {
        if (collider->isTrigger) continue;
        shapesInUse.push_back(collider->shape);
        compound.addChildShape(ToBullet(Pose{-center} * collider->onBody), collider->shape->geometry.get());
    }
    compound.recalculateLocalAabb();

    rigid.setMassProps(isKinematic ? 0 : mass, ToBullet(isKinematic ? Vec3{0} : inertia));
    // Has to follow setMassProps, which marks a body of zero mass as static; this replaces that
    // mark.
    rigid.setCollisionFlags(isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.setInterpolationWorldTransform(CenterTransform());
    rigid.setCenterOfMassTransform(CenterTransform());
    if (isKinematic) rigid.forceActivationState(DISABLE_DEACTIVATION);
    // An ordinary state change cannot leave DISABLE_DEACTIVATION, so a body that turns dynamic is
    // forced out of it.
    if (!isKinematic && rigid.getActivationState() == DISABLE_DEACTIVATION) rigid.forceActivationState(ACTIVE_TAG);
    world->dynamics.addRigidBody(&rigid, isKinematic ? kFixedGroup : kDynamicGroup,
                                 isKinematic ? kDynamicGroup : kDynamicGroup | kFixedGroup);
}

void BodyProxy::WeighShape() {
    Bounds bounds;
    for (const ColliderProxy* collider : colliders) {
        if (collider->isTrigger) continue;
        const btDbvtVolume volume = VolumeOf(*collider->shape->geometry, ToBullet(collider->onBody));
        bounds.Include(Bounds{FromBullet(volume.Mins()), FromBullet(volume.Maxs())});
    }
    // With its colliders off for a moment, a body keeps the balance that it had.
    if (!bounds.IsEmpty()) solidBounds = bounds;

    // The inertia is that of a solid box: size (2, 1, 4) and mass 12 give (17, 20, 5).
    const Vec3 squared = solidBounds.Size() * solidBounds.Size();
    center = chosenCenter.value_or(solidBounds.Center());
    inertia =
        chosenInertia.value_or(Vec3{squared.y + squared.z, squared.x + squared.z, squared.x + squared.y} * (mass / 12));
}

void BodyProxy::BeginStep() {
    const Vec3 size = solidBounds.Size();
    const bool sweeps = component.collisionDetection == CollisionDetection::Continuous;
    // Sweeping starts when one step covers half the thinnest side, 0.5 for a box of (2, 1, 4); 0
    // turns it off.
    rigid.setCcdMotionThreshold(sweeps ? std::min({size.x, size.y, size.z}) / 2 : 0);
    rigid.setCcdSweptSphereRadius(kSweptRadius);
    rigid.setDamping(component.linearDamping, component.angularDamping);
    rigid.setGravity(ToBullet(component.usesGravity ? Physics::kGravity : Vec3{0}));
    velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
}

void BodyProxy::EndStep() {
    previous = current;
    // Undoes CenterTransform. A sleeping body keeps its pose, and `previous` catches up with it.
    if (!isKinematic && rigid.isActive()) current = FromBullet(rigid.getWorldTransform()) * Pose{-center};
}

void BodyProxy::PlaceObject(float blend) {
    if (isKinematic) return;
    if (blend >= 1 || !component.interpolates) return Owner().SetPose(current);
    Owner().SetPose(
        {Lerp(previous.position, current.position, blend), Slerp(previous.rotation, current.rotation, blend)});
}

}  // namespace busline
