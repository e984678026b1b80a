/*
 * Steers the orbit by the finger, the clock and the way the bus is rolling. Each frame Look takes
 * in a drag first; while it is held, the time of the last input moves along with the clock, and
 * the time since then decides when heading and tilt may go home. The heading lives in the orbit
 * itself, while the tilt is kept here and written to the orbit after a change.
 */
#include "game/bus/cameras/smart_bus_camera_controller.h"

#include "engine/core/clock.h"
#include "engine/device/screen.h"

namespace busline {
namespace {

constexpr float kBackingSpeed = 1;
constexpr float kTiltTolerance = 0.01f;
constexpr float kTiltReturnScale = 3;

}  // namespace

void SmartBusCameraController::OnStart() {
    body = PlayerBody();
    // The tilt that the orbit starts with is the one that ReturnTilt goes back to.
    if (FindOrbital()) currentVerticalAngle = defaultVerticalAngle = orbital->Tilt();
}

void SmartBusCameraController::OnFrame() {
    if (!orbital || !body) return;
    const bool isBoarding = kIsBoardingActive.Get() == 1;
    // The finger may have lifted unseen: with another one, or while the passengers boarded.
    if (Input::Touches().empty()) isTouchHeld = false;
    if (!isBoarding) Look();
    if (isTouchHeld) lastManualInputTime = Time::Now();

    const float quietTime = Time::Now() - lastManualInputTime;
    // The reverse flag alone does not swing the view: the bus must also be rolling back faster
    // than 1 metre a second.
    const bool isBacking = isReverse && ForwardSpeed(*body) < -kBackingSpeed;
    if (!isBoarding && quietTime > reverseActivationDelay) {
        orbital->headingBias =
            TurnTowards(orbital->headingBias, isBacking ? 180 : 0, returnSpeed * kDegreesPerSpeedUnit * Time::Delta());
    }
    SetActive(objectToDisableWhileReversing, !isBacking);
    if (!isTouchHeld && quietTime > verticalResetDelay) ReturnTilt();
}

void SmartBusCameraController::Look() {
    const std::optional<Touch> touch = OnlyTouch();
    if (!touch) return;
    if (touch->phase == Touch::Phase::Began) {
        const Rect zone{{touchZoneLeft, touchZoneBottom}, {touchZoneRight, touchZoneTop}};
        isTouchHeld = zone.Contains(ScreenFraction(touch->position));
    } else if (touch->phase == Touch::Phase::Ended) {
        isTouchHeld = false;
    } else if (touch->phase == Touch::Phase::Moved && isTouchHeld) {
        // The length of the swipe in inches scales its sideways pixels, so a level swipe twice as
        // long turns four times as far: 10 pixels at 100 dots an inch give 0.1 * 10 * 3 = 3
        // degrees, and 20 give 12.
        orbital->headingBias += Length(touch->delta) / screen->dotsPerInch * touch->delta.x * rotationSpeed;
        currentVerticalAngle = Clamp(currentVerticalAngle - touch->delta.y * rotationSpeed * Time::Delta(),
                                     minVerticalAngle, maxVerticalAngle);
        orbital->SetTilt(currentVerticalAngle);
    }
}

void SmartBusCameraController::ReturnTilt() {
    if (std::abs(currentVerticalAngle - defaultVerticalAngle) <= kTiltTolerance) return;
    currentVerticalAngle =
        Lerp(currentVerticalAngle, defaultVerticalAngle, Time::Delta() * verticalReturnSpeed * kTiltReturnScale);
    orbital->SetTilt(currentVerticalAngle);
}

}  // namespace busline
