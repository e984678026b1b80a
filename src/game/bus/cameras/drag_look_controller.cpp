/*
 * Turns a lone touch in the allowed region into heading and tilt. The free look writes both
 * straight to the camera and publishes whether the player moved it in this frame, which other
 * controllers can heed.
 */
#include "game/bus/cameras/drag_look_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace busline {

std::optional<Touch> DragLookController::LookTouch() const {
    const std::optional<Touch> touch = OnlyTouch();
    return touch && ScreenFraction(touch->position).x >= inputRegionXMin ? touch : std::nullopt;
}

bool DragLookController::Look(Vec2 drag, float& heading) {
    // Passing the dead zone on one axis is enough to apply both.
    if (std::abs(drag.x) < deadZone && std::abs(drag.y) < deadZone) return false;
    heading += rotationSpeed * drag.x * Time::Delta();
    // At speed 80, a drag of 10 over 0.02 seconds takes off 16 degrees: 20 would become 4 and is
    // held at 5.
    currentVerticalAngle =
        Clamp(currentVerticalAngle - verticalSpeed * drag.y * Time::Delta(), minVerticalAngle, maxVerticalAngle);
    return true;
}

void FreeLookCameraController::OnCreate() {
    if (!RequireOrbital("FreeLookCameraController", "No virtualCam assigned.")) return;
    // Otherwise the first drag would jump from the default tilt.
    currentVerticalAngle = orbital->Tilt();
    Log::Info("[FreeLookCameraController] Orbital found");
}

void FreeLookCameraController::OnLateFrame() {
    if (!orbital) return;
    const std::optional<Touch> touch = LookTouch();
    playerIsControllingCamera =
        touch && touch->phase == Touch::Phase::Moved && Look(touch->delta, orbital->headingBias);
    if (playerIsControllingCamera) orbital->SetTilt(currentVerticalAngle);
}

}  // namespace busline
