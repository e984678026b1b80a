/*
 * Passes what callers set on a body to the Bullet body inside its proxy. Mass, center and inertia
 * are stored there and noted as a reshaping, and center and inertia are read back through `Fresh`.
 * Velocities, forces and the sleeping state go straight to Bullet.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/clock.h"
#include "engine/physics/internal/body_proxy.h"
#include "engine/physics/internal/physics_world.h"

namespace busline {
namespace {

// Bullet takes a mass of 0 for an immovable body, so `SetMass(0)` stores this instead.
constexpr float kLeastMass = 1e-4f;

bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

/// The force that does the same over one step.
Vec3 OverOneStep(Vec3 push, ForceMode mode) {
    // Bullet multiplies a force by the step length. At 0.02 s an impulse of 10 N·s becomes 500 N,
    // and 500 * 0.02 gives 10 again.
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange ? push / Time::PhysicsStep() : push;
}

}  // namespace

RigidBody::RigidBody() : proxy(std::make_unique<BodyProxy>(*this)) {}
// Defaulted here because the header only declares `BodyProxy`, and `unique_ptr` needs the whole
// type to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() { proxy->Enter(Engine::Get<PhysicsWorld>()); }
void RigidBody::OnDisable() { proxy->Leave(); }
void RigidBody::OnMoved() { proxy->NoteMoved(); }

float RigidBody::Mass() const { return proxy->mass; }

void RigidBody::SetMass(float kilograms) {
    proxy->mass = std::max(kilograms, kLeastMass);
    proxy->NoteReshaped();
}

bool RigidBody::IsKinematic() const { return proxy->isKinematic; }

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same value again must not reach `Halt`, which would stop a moving body.
    if (kinematic == proxy->isKinematic) return;
    proxy->isKinematic = kinematic;
    proxy->NoteMoved();
    proxy->NoteReshaped();
    Halt();
    // `Halt` sets zero velocities, which wake nothing, so a sleeping body has to be made active
    // here.
    proxy->rigid.forceActivationState(ACTIVE_TAG);
}

Vec3 RigidBody::CenterOfMass() const { return proxy->Fresh().center; }

void RigidBody::SetCenterOfMass(Vec3 local) {
    proxy->chosenCenter = local;
    proxy->NoteReshaped();
}

Vec3 RigidBody::Inertia() const { return proxy->Fresh().inertia; }

void RigidBody::SetInertia(Vec3 inertia) {
    proxy->chosenInertia = inertia;
    proxy->NoteReshaped();
}

Vec3 RigidBody::Velocity() const { return FromBullet(proxy->rigid.getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
    proxy->rigid.setLinearVelocity(ToBullet(velocity));
    // A zero velocity leaves a sleeping body asleep.
    if (velocity != Vec3{0}) WakeUp();
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(proxy->rigid.getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    proxy->rigid.setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3{0}) WakeUp();
}

void RigidBody::Halt() {
    SetVelocity(Vec3{0});
    SetAngularVelocity(Vec3{0});
    // Wheels keep a rim speed of their own, which the body's velocities do not cover.
    for (WheelCollider* wheel : proxy->wheels) wheel->StopSpinning();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (force == Vec3{0}) return;
    // A velocity change of 2 m/s on 1000 kg at 0.02 s becomes 2 / 0.02 * 1000 = 100000 N.
    proxy->rigid.applyCentralForce(ToBullet(OverOneStep(force, mode) * (IgnoresMass(mode) ? Mass() : 1)));
    WakeUp();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (torque == Vec3{0}) return;
    // Inertia is given about the object's own axes, so the torque is turned into that frame,
    // scaled axis by axis and turned back.
    if (IgnoresMass(mode)) torque = Owner().TransformDirection(Owner().InverseTransformDirection(torque) * Inertia());
    proxy->rigid.applyTorque(ToBullet(OverOneStep(torque, mode)));
    WakeUp();
}

bool RigidBody::IsSleeping() const { return proxy->rigid.getActivationState() == ISLAND_SLEEPING; }

void RigidBody::Sleep() {
    if (!IsKinematic()) proxy->rigid.forceActivationState(ISLAND_SLEEPING);
}

// Without `true`, Bullet ignores the call for static and kinematic bodies.
void RigidBody::WakeUp() { proxy->rigid.activate(true); }

}  // namespace busline
