#pragma once

#include "engine/core/curve.h"
#include "engine/physics/rigid_body.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// Shifts a chase camera sideways into a turn, and raises or lowers it on a slope.
class Vero_BackCamTurnAssist : public CameraStage {
public:
    float offsetSensitivity = 0.02f;
    float maxOffset = 2.5f;  ///< Metres.
    float turnDeadzone = 4;  ///< Degrees a second.
    float responseSpeed = 5;
    float returnSpeed = 2.5f;
    float velocitySmoothing = 0.08f;
    Curve easingCurve = Curve::EaseInOut();
    float anticipation = 0.15f;  ///< Seconds.
    float overshoot = 0.12f;
    float verticalLift = 0.1f;   ///< Metres.
    float motionDamping = 0.3f;  ///< Seconds.

    bool enableSlopeAdaptation = true;
    float uphillOffset = 0.08f;  ///< Metres a degree, with the nose down.
    float downhillOffset = 0.06f;
    float maxVerticalOffset = 2.5f;
    float slopeSmoothing = 2;

    Ref<RigidBody> targetRigidbody;  ///< The one on or above the camera's target when empty.

    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    struct Motion {
        float currentOffset = 0;
        float offsetVelocity = 0;
        float smoothedYawRate = 0;
        float peakTurnRate = 0;
        float verticalOffset = 0;
        float verticalVelocity = 0;
        float smoothedPitch = 0;
        bool isNearZero = false;
    };

    void OnCreate() override;
    void OnDisable() override { motion = {}; }

    float AnticipatedYawRate(float step);
    float TargetOffset(float yawRate, float step);
    void FollowOffset(float target, float step);
    float TurnLift() const;
    float SlopeLift(float step);

    Motion motion;
};

}  // namespace busline
