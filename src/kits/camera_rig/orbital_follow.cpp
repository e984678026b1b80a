/*
 * Places the camera at an offset in a smoothed frame built from the target's position, heading,
 * height and slope. Apply first has Trail update the damped values, then derives both position and
 * look from that one frame.
 */
#include "kits/camera_rig/orbital_follow.h"

namespace busline {
namespace {

constexpr float kLeastReach = 0.01f;
constexpr float kSlopeSmoothTime = 0.9f;
/// A target that lies on its nose must not take the camera under the road.
constexpr float kSteepestSlope = 20;

}  // namespace

// The floor keeps SetTilt working when the offset has no z, where any angle would otherwise give a
// height of 0. With y 5 and z -12, Tilt gives about 22.6 degrees, and SetTilt(45) makes y 12.
float OrbitalFollow::Reach() const { return std::max(std::abs(followOffset.z), kLeastReach); }
float OrbitalFollow::Tilt() const { return std::atan2(followOffset.y, Reach()) * kRadToDeg; }
void OrbitalFollow::SetTilt(float degrees) { followOffset.y = std::tan(degrees * kDegToRad) * Reach(); }

void OrbitalFollow::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (!camera.follow) return;
    Trail(*camera.follow, !camera.HasPreviousState(), deltaTime);

    const Pose orbit{FromPlan(ToPlan(camera.follow->Position()), height.value),
                     Euler(slope.value * slopeShare, heading.value, 0) * Yaw(headingBias)};
    state.pose.position = orbit.TransformPoint(followOffset);
    state.pose.rotation =
        LookRotation(orbit.TransformPoint(camera.focusOffset) - state.pose.position) * Owner().LocalRotation();
}

void OrbitalFollow::Trail(const SceneObject& target, bool isCut, float deltaTime) {
    const Vec3 forward = target.Forward();
    const float targetHeading = Heading(forward);
    const float targetHeight = target.Position().y;
    // A rising nose is a negative pitch, hence the sign. The inner clamp guards against rounding
    // just past 1, for which asin gives NaN.
    const float targetSlope = Clamp(-std::asin(Clamp(forward.y, -1, 1)) * kRadToDeg, -kSteepestSlope, kSteepestSlope);
    // A cut takes the target's values as they are and zeroes the velocities, so no old swing
    // carries over.
    if (isCut) {
        heading = {targetHeading};
        height = {targetHeight};
        slope = {targetSlope};
    } else if (deltaTime > 0) {
        heading.value = SmoothDampAngle(heading.value, targetHeading, heading.velocity, headingSmoothTime, deltaTime);
        height.value = SmoothDamp(height.value, targetHeight, height.velocity, heightSmoothTime, deltaTime);
        slope.value = SmoothDamp(slope.value, targetSlope, slope.velocity, kSlopeSmoothTime, deltaTime);
    }
}

}  // namespace busline
