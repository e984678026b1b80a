/*
 * Adds a sideways shift and a lift to the camera's position, worked out from how the followed body
 * turns and pitches. Apply runs the steps in a fixed order, from yaw rate to target offset to
 * followed offset and then the two lifts, since TurnLift reads the offset that FollowOffset has
 * just written. The running values stay in `motion` between calls and are wiped on disabling.
 */
#include "game/bus/cameras/variants/turn_assist.h"

#include "engine/core/clock.h"

namespace busline {

namespace {

constexpr float kLongestStep = 0.1f;
constexpr float kUsualStep = 0.016f;
constexpr float kFullTurnRate = 60;  ///< Degrees a second.
constexpr float kOvershootFromRate = 30;
constexpr float kPeakDecay = 3;
constexpr float kZeroThreshold = 0.01f;
constexpr float kLevelPitch = 1;  ///< Degrees either way.
constexpr float kSlopeSmoothTime = 0.3f;
constexpr float kSlopeMaxSpeed = 10;

}  // namespace

void Vero_BackCamTurnAssist::OnCreate() {
    if (easingCurve.IsEmpty()) easingCurve = Curve::EaseInOut();
}

void Vero_BackCamTurnAssist::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (!camera.follow) return;
    float step = deltaTime > 0 ? deltaTime : Time::Delta();
    // AnticipatedYawRate divides by the step, so zero must not get through; a frame longer than
    // 0.1 seconds is replaced too, which keeps the easing from leaping.
    if (step <= 0 || step > kLongestStep) step = kUsualStep;
    if (!targetRigidbody) targetRigidbody = camera.follow->GetInParents<RigidBody>();

    FollowOffset(TargetOffset(AnticipatedYawRate(step), step), step);
    const float lift = TurnLift() + SlopeLift(step);
    state.positionCorrection += state.pose.rotation * Vec3{motion.currentOffset, lift, 0};
}

float Vero_BackCamTurnAssist::AnticipatedYawRate(float step) {
    if (!targetRigidbody) return 0;
    const float previous = motion.smoothedYawRate;
    motion.smoothedYawRate = Lerp(previous, targetRigidbody->AngularVelocity().y * kRadToDeg, velocitySmoothing / step);
    // With 0.15 seconds of anticipation, a rate that rose from 10 to 12 within 0.016 seconds
    // counts as 12 + 0.15 * 125 = 30.75.
    return motion.smoothedYawRate + anticipation * (motion.smoothedYawRate - previous) / step;
}

float Vero_BackCamTurnAssist::TargetOffset(float yawRate, float step) {
    const float rate = std::abs(yawRate);
    // The peak rises at once and sinks gradually. It is updated before the dead zone returns, so
    // it also sinks while the bus drives straight.
    motion.peakTurnRate = std::max(rate, Lerp(motion.peakTurnRate, rate, step * kPeakDecay));
    if (rate <= turnDeadzone) return 0;
    // By default the curve's value is multiplied by 0.02 * 2.5 * 100 = 5 metres, so the clamp to
    // 2.5 takes hold once the curve passes 0.5.
    float offset = easingCurve.Evaluate(Clamp01(rate / kFullTurnRate)) * offsetSensitivity * maxOffset * 100;
    if (motion.peakTurnRate > kOvershootFromRate) offset += motion.peakTurnRate / kFullTurnRate * overshoot;
    return Clamp(Sign(yawRate) * offset, -maxOffset, maxOffset);
}

void Vero_BackCamTurnAssist::FollowOffset(float target, float step) {
    float& offset = motion.currentOffset;
    const bool wasNearZero = motion.isNearZero;
    motion.isNearZero = std::abs(target) < kZeroThreshold && std::abs(offset) < 2 * kZeroThreshold;
    if (motion.isNearZero) {
        // Speed left over from the last turn is dropped on coming to rest, or the next SmoothDamp
        // would start with it.
        if (!wasNearZero) motion.offsetVelocity = 0;
        offset = Lerp(offset, 0, step * returnSpeed * 3);
        return;
    }
    const float speed = std::abs(target) > std::abs(offset) ? responseSpeed : returnSpeed;
    offset = motionDamping > 0.01f ? SmoothDamp(offset, target, motion.offsetVelocity, motionDamping, step, 10 * speed)
                                   : Lerp(offset, target, step * speed);
}

float Vero_BackCamTurnAssist::TurnLift() const {
    if (verticalLift <= 0.01f || std::abs(motion.currentOffset) <= 0.1f) return 0;
    const float share = motion.currentOffset / maxOffset;
    return verticalLift * (1 - share * share);
}

float Vero_BackCamTurnAssist::SlopeLift(float step) {
    if (!enableSlopeAdaptation || !targetRigidbody) return 0;
    float& pitch = motion.smoothedPitch;
    pitch = Lerp(pitch, DeltaAngle(0, targetRigidbody->Owner().EulerAngles().x), step * slopeSmoothing);
    // By default a pitch of 10 asks for 0.8 metres up and one of -10 for 0.6 down; within a degree
    // of level the camera goes back to its usual height.
    const float wanted = std::abs(pitch) > kLevelPitch ? pitch * (pitch > 0 ? uphillOffset : downhillOffset) : 0;
    motion.verticalOffset = SmoothDamp(motion.verticalOffset, Clamp(wanted, -maxVerticalOffset, maxVerticalOffset),
                                       motion.verticalVelocity, kSlopeSmoothTime, step, kSlopeMaxSpeed);
    return motion.verticalOffset;
}

}  // namespace busline
