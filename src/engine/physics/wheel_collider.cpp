/*
 * Enrols a wheel with a body found through its parents while enabled, and blends its last two
 * stances into a pose for drawing.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/clock.h"
#include "engine/physics/internal/body_proxy.h"

namespace busline {

// Rim speed over circumference is turns a second: 10 m/s at radius 0.5 is 3.18, or about 191 rpm.
float WheelCollider::Rpm() const { return rimSpeed / (2 * kPi * radius) * 60; }

Pose WheelCollider::WheelPose() const {
    // Within a physics step the blend is 1, giving the current stance alone.
    const float blend = engineClock->inPhysicsStep ? 1 : Time::PhysicsBlend();
    const Quat turn =
        Yaw(Lerp(previous.steer, current.steer, blend)) * AngleAxis(Lerp(previous.roll, current.roll, blend), kRight);
    return Owner().WorldPose() * Pose{kUp * Lerp(previous.lift, current.lift, blend), turn};
}

void WheelCollider::OnEnable() {
    body = Owner().GetInParents<RigidBody>();
    if (body) BodyProxy::WheelsOf(*body).push_back(this);
}

void WheelCollider::OnDisable() {
    if (body) std::erase(BodyProxy::WheelsOf(*body), this);
    contact.reset();
    impulse = Vec3{0};
    rimSpeed = 0;
}

}  // namespace busline
