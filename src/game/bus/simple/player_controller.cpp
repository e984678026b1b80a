/*
 * Drives a simple bus from pedal and steering inputs on each physics step. Pedal positions are
 * updated first, since driving, braking and the body's lean all read them; the speed is measured
 * once and shared by the steps that need it. The lean is a spring kept in angle and velocity
 * fields and shown on the body model only, while the wheel colliders and the sideways force move
 * the real bus.
 */
#include "game/bus/simple/player_controller.h"

#include <span>

namespace busline {

namespace {

// Metres a second.
constexpr float kEngineBrakeFromSpeed = 10;
constexpr float kNarrowestSteeringSpeed = 20;

constexpr float kSmallestKick = 0.01f;
constexpr float kUnbrakedStiffening = 3;

}  // namespace

void playerController::OnStart() {
    rb = Owner().Get<RigidBody>();
    rb->linearDamping = 0.1f;
    rb->angularDamping = 0.5f;
    // A centre of mass set low makes the bus harder to tip over.
    rb->SetCenterOfMass({0, -0.5f, 0});
}

void playerController::OnPhysicsStep() {
    throttleInput = Pedal(throttleInput, isAccelerating);
    brakeInput = Pedal(brakeInput, isBraking);
    const float speed = Length(rb->Velocity());
    Drive(speed);
    Brake(speed);
    Steer(speed);
    KickBody();
    LeanBody(speed);
    GripSideways();
}

float playerController::Pedal(float travel, bool isPressed) const {
    return MoveTowards(travel, isPressed ? 1 : 0, (isPressed ? accelerationRate : decelerationRate) * Time::Delta());
}

void playerController::Drive(float speed) {
    // Follows the pedal with a ramp of its own, so the engine's pull lags behind the foot and
    // lingers after it lifts.
    currentThrottle = Pedal(currentThrottle, throttleInput > 0);
    const float forward = speed * kKmhPerMps < maxSpeedKPH ? currentThrottle * motorForce : 0;
    // The list must hold the front pair first and the rear pair last: Steer turns the first two.
    for (const auto& rear : std::span(wheelColliders).last(2)) {
        rear->motorTorque = isReversing ? -reverseForce * throttleInput : forward;
    }
}

void playerController::Brake(float speed) const {
    const bool isCoasting = Approximately(currentThrottle, 0) && brakeInput == 0;
    // Coasting at 10 m/s (36 km/h) or more brakes with the engine. Below that, a released brake
    // gives no torque and the bus rolls on.
    const float torque = isCoasting && speed >= kEngineBrakeFromSpeed ? engineBrakeForce : brakeInput * brakeForce;
    for (const auto& wheel : wheelColliders) wheel->brakeTorque = torque;
}

void playerController::Steer(float speed) {
    // Steering narrows with speed: at 10 m/s the limit lies halfway between the two angles.
    const float target = steeringInput * Lerp(maxSteerAngle, minSteerAngle, speed / kNarrowestSteeringSpeed);
    currentAngle = SmoothDamp(currentAngle, target, steerVel, smoothingTime, Time::Delta());
    for (const auto& front : std::span(wheelColliders).first(2)) front->steerAngle = currentAngle;
}

void playerController::KickBody() {
    // The body is kicked by the change in steering, not by its amount, so a wheel held over gives
    // one swing. This runs before LeanBody, which turns the velocity into an angle in the same
    // step.
    const float change = steeringInput - std::exchange(prevSteeringInput, steeringInput);
    if (std::abs(change) > kSmallestKick) bodyRollVelocity -= maxBodyRollAngle * change * steeringBounceStrength;
}

void playerController::LeanBody(float speed) {
    const float step = Time::Delta();
    if (speed < minLeanSpeed) {
        currentBodyRoll = Lerp(currentBodyRoll, 0, bodyDamping * step);
        currentBodyPitch = Lerp(currentBodyPitch, 0, bodyDamping * step);
        // Cleared so that no old swing comes back when the bus speeds up again.
        bodyRollVelocity = bodyPitchVelocity = 0;
    } else {
        // The pull grows from 0 to 1 between the two lean speeds, and is three times as strong
        // while the brake is fully released.
        const float strength =
            InverseLerp(minLeanSpeed, maxLeanSpeed, speed) * (brakeInput == 0 ? kUnbrakedStiffening : 1);
        const auto spring = [&](float& angle, float& velocity, float rest) {
            // The velocity is updated before the angle that uses it, which keeps a stepped spring
            // steadier than the other order.
            velocity += step * strength * (bodySpringStiffness * (rest - angle) - bodyDamping * velocity);
            angle += step * velocity;
        };
        spring(currentBodyRoll, bodyRollVelocity, -steeringInput * maxBodyRollAngle);
        spring(currentBodyPitch, bodyPitchVelocity, brakeInput * maxBodySquatAngle);
    }
    if (busBody) busBody->SetLocalEuler({currentBodyPitch, 0, currentBodyRoll});
}

void playerController::PlaceWheels() const {
    for (size_t i = 0; i < visualWheels.size(); ++i) {
        // Models and colliders are paired by index, so there must be a collider for every model.
        if (visualWheels[i]) visualWheels[i]->SetPose(wheelColliders[i]->WheelPose());
    }
}

void playerController::GripSideways() const {
    const Vec3 local = Owner().InverseTransformDirection(rb->Velocity());
    // Pushes against the sideways speed and in proportion to it: sliding right at 2 m/s gives
    // twice lateralFrictionStrength to the left. Reversing gets no push while the threshold is
    // zero or more, since local.z is then negative.
    if (local.z > dragThresholdSpeed) rb->AddForce(-Owner().Right() * local.x * lateralFrictionStrength);
}

}  // namespace busline
