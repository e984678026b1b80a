/*
 * Puts the heading together from two parts in each late frame: a base that turns towards the drive
 * or reverse bias, and the player's offset, which springs back to 0. Keeping them apart lets a
 * drag go on while the base turns. The tilt has no spring and stays where the drag left it.
 */
#include "game/bus/cameras/bus_camera_controller.h"

#include "engine/core/core.h"

namespace busline {
namespace {

constexpr float kOffsetTolerance = 0.01f;

}  // namespace

void BusCameraController::OnCreate() {
    if (!RequireOrbital("BusCameraController", "✗ No virtualCam assigned!")) return;
    // Starting from the camera's own heading avoids a jump in the first frame.
    baseBias = orbital->headingBias;
    currentVerticalAngle = orbital->Tilt();
}

void BusCameraController::OnLateFrame() {
    if (!orbital) return;
    const float target = forceAlwaysReverse || isReverse ? reverseBias : forwardBias;
    // At 120 degrees a second, a frame of 0.02 seconds turns 2.4 degrees, and a half turn takes
    // 1.5 seconds.
    baseBias = TurnTowards(baseBias, target, autoBiasLerpSpeed * Time::Delta());
    // Drag() must run in each frame to keep the last position current. A finger that rests counts
    // as no drag, so the offset springs back under it too.
    if (!Drag() && std::abs(userBiasOffset) > kOffsetTolerance) {
        userBiasOffset = TurnTowards(userBiasOffset, 0, returnToAutoSpeed * Time::Delta());
    }
    orbital->headingBias = baseBias + userBiasOffset;
    orbital->SetTilt(currentVerticalAngle);
}

bool BusCameraController::Drag() {
    const std::optional<Touch> touch = LookTouch();
    // A finger that slides into the region counts from there, not from where the last one left off.
    const auto last = std::exchange(lastTouchPosition, touch ? std::optional{touch->position} : std::nullopt);
    if (!touch || !last || touch->phase != Touch::Phase::Moved) return false;
    return Look((touch->position - *last) * touchSensitivity, userBiasOffset);
}

void BusCameraController::SetReverseMode(bool reverse) {
    isReverse = reverse;
    SetActive(objectToDisableWhileReverse, !reverse);
}

void BusCameraController::TestDriveMode() {
    SetReverseMode(false);
    Log::Info("<color=green>TEST: Forced DRIVE mode (0°)</color>");
}

void BusCameraController::TestReverseMode() {
    SetReverseMode(true);
    Log::Info("<color=red>TEST: Forced REVERSE mode (180°)</color>");
}

void BusCameraController::ToggleDebugInputAlways() {
    debugInputAlways = !debugInputAlways;
    Log::Info("<color=yellow>Debug Input Always: {}</color>", BoolText(debugInputAlways));
}

}  // namespace busline
