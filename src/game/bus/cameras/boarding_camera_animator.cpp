/*
 * Polls a saved number in each frame and turns the follow camera by it: 1 starts the swing, 0 the
 * return. Both routines share one handle, so a return takes over from a swing still under way. The
 * smart controller is switched off when the swing starts and on again once the heading is back.
 */
#include "game/bus/cameras/boarding_camera_animator.h"

#include "engine/core/core.h"

namespace busline {
namespace {

constexpr float kSettleTime = 0.1f;

}  // namespace

void BoardingCameraAnimator::OnStart() {
    if (FindOrbital()) originalHeadingBias = orbital->headingBias;
    // A 1 left from before would start a swing at once.
    BoardingState().Set(0);
    if (smartCameraController) return;
    smartCameraController = FindFirst<SmartBusCameraController>();
    if (smartCameraController) {
        Log::Info("[BoardingCamera] Found SmartBusCameraController on: {}", smartCameraController->Owner().Name());
    } else {
        Log::Warning("[BoardingCamera] SmartBusCameraController not found in scene!");
    }
}

void BoardingCameraAnimator::OnFrame() {
    if (!orbital) return;
    const int state = BoardingState().Get();
    // `isAnimating` stays set throughout the return, so a 1 that arrives meanwhile waits until the
    // heading is back.
    if (state == 1 && !isAnimating) StartSwing();
    if (state == 0 && isAnimating && !isReturning) StartReturn();
}

void BoardingCameraAnimator::StartSwing() {
    isAnimating = true;
    if (smartCameraController) {
        smartCameraController->SetEnabled(false);
        Log::Info("[BoardingCamera] Disabled SmartBusCameraController");
    }
    // Read afresh for each swing, as the heading may have changed since the start. From 10, a
    // rotation of 45 leads to -35, and the return leads to 10 again.
    originalHeadingBias = orbital->headingBias;
    Restart(turning, Swing());
    Log::Info("[BoardingCamera] 🎥 Starting boarding animation");
}

void BoardingCameraAnimator::StartReturn() {
    isReturning = true;
    Restart(turning, Return());
    Log::Info("[BoardingCamera] 🎥 Boarding finished - starting slow return");
}

Routine BoardingCameraAnimator::Swing() {
    co_await Seconds(animationDelay);
    co_await TurnTo(originalHeadingBias - leftRotationAmount, rotationDuration);
    Log::Info("[BoardingCamera] Holding left view - waiting for boarding to finish...");
}

Routine BoardingCameraAnimator::Return() {
    Log::Info("[BoardingCamera] Starting return from {}° to {}° over {} seconds", orbital->headingBias,
              originalHeadingBias, returnDuration);
    co_await TurnTo(originalHeadingBias, returnDuration);
    // From here OnFrame() may start a new swing, which replaces the rest of this routine.
    isAnimating = isReturning = false;
    if (smartCameraController) {
        smartCameraController->SetEnabled(true);
        Log::Info("[BoardingCamera] Re-enabled SmartBusCameraController");
        co_await Seconds(kSettleTime);
        originalHeadingBias = orbital->headingBias;
    }
    Log::Info("[BoardingCamera] 🎥✅ Camera returned smoothly to original position");
}

// Eases from the heading found at the start. The last step may overshoot `duration`, so the target
// is set exactly at the end. A duration of 0 skips the loop, and with it the division, and jumps
// to the target.
Routine BoardingCameraAnimator::TurnTo(float target, float duration) {
    const float start = orbital->headingBias;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        orbital->headingBias = Lerp(start, target, rotationCurve.Evaluate(elapsed / duration));
        co_await NextFrame();
    }
    orbital->headingBias = target;
}

}  // namespace busline
