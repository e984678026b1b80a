/*
 * Applies a smoothed, damped torque about the bus's forward axis on physics steps where it leans
 * too far with enough wheels grounded.
 */
#include "game/bus/equipment/anti_rollover.h"

namespace busline {
namespace {

constexpr float kLeastInertia = 0.001f;

}  // namespace

void AntiRolloverPD::OnCreate() {
    if (!rb) rb = Owner().Get<RigidBody>();
    if (!wheels.empty()) return;
    for (WheelCollider* wheel : Owner().GetAllInChildren<WheelCollider>()) wheels.emplace_back(wheel);
}

void AntiRolloverPD::OnPhysicsStep() {
    if (!rb) return;
    const auto grounded =
        std::ranges::count_if(wheels, [](const WheelCollider* wheel) { return wheel && wheel->IsGrounded(); });
    // Only the lean about the forward axis counts: a steep hill is no roll.
    const Vec3 forward = Owner().Forward();
    const float roll = SignedAngle(ProjectOnPlane(kUp, forward), Owner().Up(), forward);
    // Two limits keep it from flickering: at 18 degrees it stays active if it already was, but
    // doesn't start.
    active = grounded >= minGroundedWheels && std::abs(roll) >= (active ? releaseLimit : softLimit);
    if (!active || std::abs(roll) < deadband) {
        prevTorque = 0;
        return;
    }
    // Moves a quarter of the way each step by default: towards 40000 it gives 10000, then 17500.
    prevTorque = Lerp(prevTorque, RightingTorque(roll), torqueSmooth);
    rb->AddTorque(forward * prevTorque);
}

float AntiRolloverPD::RightingTorque(float roll) const {
    const float gain = kpTorque * (std::abs(roll) > hardLimit ? hardMultiplier : 1);
    // The damping that brings a spring of this gain to rest without swinging past, for the body's
    // inertia about z.
    const float criticalDamping = 2 * std::sqrt(std::max(rb->Inertia().z, kLeastInertia) * gain);
    const float rollSpeed = Dot(rb->AngularVelocity(), Owner().Forward());
    return Clamp(-gain * roll * kDegToRad - criticalDamping * rollSpeed, -maxTorque, maxTorque);
}

}  // namespace busline
