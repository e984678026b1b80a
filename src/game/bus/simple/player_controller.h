#pragma once

#include <array>

#include "engine/core/core.h"
#include "engine/physics/wheel_collider.h"

namespace busline {

/// Drives the rigid body on its object on four wheels, without the vehicle kit.
class playerController : public Component {
public:
    /// Torques on each wheel, N·m.
    float motorForce = 3000;
    float brakeForce = 8000;
    float reverseForce = 1500;
    float engineBrakeForce = 200;

    float accelerationRate = 2;  ///< Of a pedal's travel, each second.
    float decelerationRate = 5;
    float maxSpeedKPH = 80;  ///< Forward only.

    /// Front left, front right, rear left, rear right.
    std::array<Ref<WheelCollider>, 4> wheelColliders;
    std::array<Ref<SceneObject>, 4> visualWheels;

    float maxSteerAngle = 30;    ///< At a standstill.
    float minSteerAngle = 10;    ///< At speed.
    float smoothingTime = 0.8f;  ///< Seconds.
    float lateralFrictionStrength = 300;
    float dragThresholdSpeed = 5;  ///< Metres a second.

    Ref<SceneObject> busBody;  ///< What leans.
    float maxBodyRollAngle = 15;
    float maxBodySquatAngle = 1.5f;
    float bodySpringStiffness = 60;
    float bodyDamping = 6;
    float minLeanSpeed = 2;  ///< Metres a second.
    float maxLeanSpeed = 30;
    float steeringBounceStrength = 3;

    bool isReversing = false;

    void PressAccelerate() { isAccelerating = true; }
    void ReleaseAccelerate() { isAccelerating = false; }
    void PressBrake() { isBraking = true; }
    void ReleaseBrake() { isBraking = false; }
    void PressSteerLeft() { SetSteering(-1); }
    void PressSteerRight() { SetSteering(1); }
    void ReleaseSteering() { SetSteering(0); }
    void SetSteering(float steering) { steeringInput = steering; }
    float GetSteering() const { return steeringInput; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override { PlaceWheels(); }

    float Pedal(float travel, bool isPressed) const;
    void Drive(float speed);
    void Brake(float speed) const;
    void Steer(float speed);
    void KickBody();
    void LeanBody(float speed);
    void PlaceWheels() const;
    void GripSideways() const;

    Ref<RigidBody> rb;
    bool isAccelerating = false;
    bool isBraking = false;
    float steeringInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float currentThrottle = 0;
    float currentAngle = 0;
    float steerVel = 0;
    float prevSteeringInput = 0;
    float currentBodyRoll = 0;
    float bodyRollVelocity = 0;
    float currentBodyPitch = 0;
    float bodyPitchVelocity = 0;
};

}  // namespace busline
