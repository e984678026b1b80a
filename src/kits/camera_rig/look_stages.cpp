/*
 * Turns the player's axis values into the shot's rotation and, for the orbit, its position.
 * Advance moves `shown` on, so each axis is stepped once per Apply.
 */
#include "kits/camera_rig/look_stages.h"

namespace busline {

float CameraAxis::Advance(bool isCut, float deltaTime) {
    const float range = max - min;
    // With a range of -180 to 180, a value of 190 becomes -170. If `shown` was 175, the next step
    // restates it as -185, so it travels 15 degrees and not 345.
    value = wraps ? min + Repeat(value - min, range) : Clamp(value, min, max);
    // Start from the side of the seam that is nearer to the value.
    if (wraps) shown = value + Repeat(shown - value + range / 2, range) - range / 2;
    shown = isCut ? value : MoveTowards(shown, value, maxSpeed * deltaTime);
    return shown;
}

void PanTiltAim::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    const bool isCut = !camera.HasPreviousState();
    state.pose.rotation *= Euler(tilt.Advance(isCut, deltaTime), pan.Advance(isCut, deltaTime), 0);
}

void FreeLookRig::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (!camera.follow) return;
    const bool isCut = !camera.HasPreviousState();
    const float height = InverseLerp(vertical.min, vertical.max, vertical.Advance(isCut, deltaTime));
    const float tilt = Lerp(lowestTilt, highestTilt, height);
    state.pose.rotation = Euler(tilt, horizontal.Advance(isCut, deltaTime), 0);
    // The rotation must be set first, since Forward() reads it.
    state.pose.position = camera.Focus() - state.pose.Forward() * distance;
}

}  // namespace busline
