/*
 * Takes the change in the body's velocity over each physics step as a target lean, which each
 * frame then approaches smoothly.
 */
#include "kits/vehicle/addons/body_tilt.h"

#include "engine/core/clock.h"
#include "kits/vehicle/car_controller.h"

namespace busline {

void BodyTilt::OnPhysicsStep() {
    if (!Car() || !Car()->Body()) return;
    const Vec3 velocity = Car()->Body()->Velocity();
    const Vec3 acceleration = Car()->Owner().InverseTransformDirection(velocity - lastVelocity) / Time::Delta();
    lastVelocity = velocity;
    // Speeding up at 5 m/s² gives a pitch of -5 * 0.08 = -0.4 degrees.
    wantedTilt =
        ClampLength({-acceleration.z * pitchPerAcceleration, 0, acceleration.x * rollPerAcceleration}, maxTilt);
}

void BodyTilt::OnFrame() {
    tilt = SmoothDamp(tilt, wantedTilt, tiltSpeed, smoothTime, Time::Delta());
    Owner().SetLocalEuler(tilt);
}

}  // namespace busline
