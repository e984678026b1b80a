/*
 * Advances the physics and places the scene's objects by the result. `Step` brings colliders,
 * trees and bodies up to date, adds the wheels' forces, lets Bullet advance, places the objects
 * and reports contacts, and the later stages rely on the earlier ones. Interpolation leaves
 * objects at blended poses, so the true ones are put back before a step.
 */
#include "engine/physics/internal/physics_world.h"

#include "engine/core/clock.h"
#include "engine/physics/internal/collider_proxy.h"

namespace busline {

bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // One layer's mask is enough to ask, since `SetLayersCollide` writes both.
    return btCollisionDispatcher::needsCollision(a, b) &&
           world.CollidesWith(ComponentOf(*a).Owner().GetLayer()).Has(ComponentOf(*b).Owner().GetLayer());
}

btDefaultCollisionConstructionInfo PhysicsWorld::SmallPools() {
    constexpr int kPooledContacts = 512;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return pools;
}

PhysicsWorld::PhysicsWorld() {
    During(Phase::BeforePhysicsStep, &PhysicsWorld::ShowTruePoses);
    During(Phase::PhysicsStep, &PhysicsWorld::Step);
    During(Phase::Interpolation, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::CatchUpColliders() {
    // By index and with the size read afresh, so that colliders queued during the loop are served
    // too. An empty entry is a collider that has gone.
    for (size_t i = 0; i < staleColliders.size(); ++i) {
        if (ColliderProxy* collider = staleColliders[i]) collider->CatchUp();
    }
    staleColliders.clear();
}

void PhysicsWorld::PlaceScenery(btCollisionObject& object, const btDbvtVolume& volume) {
    if (btBroadphaseProxy* handle = object.getBroadphaseHandle()) {
        return broadPhase.setAabb(handle, volume.Mins(), volume.Maxs(), &dispatcher);
    }
    // Bullet skips a pair when both sides are asleep, so a body at rest on scenery costs no
    // contact tests.
    object.forceActivationState(ISLAND_SLEEPING);
    object.setBroadphaseHandle(broadPhase.createProxy(volume.Mins(), volume.Maxs(),
                                                      object.getCollisionShape()->getShapeType(), &object, kFixedGroup,
                                                      kDynamicGroup, &dispatcher));
}

void PhysicsWorld::RemoveScenery(btCollisionObject& object) {
    broadPhase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
    object.setBroadphaseHandle(nullptr);
    hasLostScenery = true;
}

void PhysicsWorld::SetLayersCollide(Layer a, Layer b, bool collide) {
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& ignored = ignoredLayers[static_cast<size_t>(layer)];
        ignored = collide ? ignored & ~LayerMask{other} : ignored | LayerMask{other};
    }
}

void PhysicsWorld::Step() {
    const float step = Time::PhysicsStep();
    const bool mayHaveLostFooting = std::exchange(hasLostScenery, false);
    CatchUpColliders();
    index.Settle();
    for (BodyProxy* body : bodies) {
        body->CatchUp();
        body->BeginStep();
        // Asleep, a body is not tested against scenery and would hang in the air where its support
        // was taken away.
        if (mayHaveLostFooting) body->component.WakeUp();
        if (!body->wheels.empty()) wheelSolver.Step(*body, step);
    }
    // With 0 substeps Bullet advances once by exactly `step`, without splitting or interpolating
    // it. The wheels' forces must be applied by now, and Bullet clears them afterwards.
    dynamics.stepSimulation(step, 0);
    for (BodyProxy* body : bodies) body->EndStep();
    // `ColliderAt` measures against world bounds, so objects must stand at their new poses before
    // the reports.
    PlaceBodies(1);
    ReportCollisions();
    ReportTriggers();
}

void PhysicsWorld::Interpolate() { PlaceBodies(Time::PhysicsBlend()); }

void PhysicsWorld::PlaceBodies(float blend) {
    // The game's own moves are taken up first, before `PlaceObject` sets the poses.
    for (BodyProxy* body : bodies) body->FollowObjectIfMoved();
    // While this is set, `NoteMoved` queues colliders to be placed again but does not ask for a
    // `Rebind`.
    isPlacingBodies = true;
    for (BodyProxy* body : bodies) body->PlaceObject(blend);
    isPlacingBodies = false;
}

}  // namespace busline
