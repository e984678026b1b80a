/*
 * Ties a collider to the physics world: enabling it creates its proxy, disabling it destroys that,
 * and moves in between are passed on to it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/collider_proxy.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace busline {

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::Body() const { return Owner().GetInParents<RigidBody>(); }

Bounds Collider::WorldBounds() const {
    const Bounds local = LocalBounds();
    // Empty bounds stay as they are, having no corners to transform.
    return local.IsEmpty() ? local : local.Transformed(Owner().WorldMatrix());
}

void Collider::OnEnable() { proxy = std::make_unique<ColliderProxy>(*this, Engine::Get<PhysicsWorld>()); }

void Collider::OnDisable() { proxy.reset(); }

void Collider::OnMoved() {
    if (proxy) proxy->NoteMoved();
}

}  // namespace busline
