/*
 * Lets a drag and an idle timer take turns at moving the pan and tilt of a virtual camera.
 * FollowInput starts the drag, turns by the pixels moved since the last frame and holds the timer
 * at zero; with no drag on, AutoCenter lets the timer run and then moves both angles to their
 * centres. If the camera or its aim is missing, OnStart logs an error and disables the component.
 */
#include "game/bus/cameras/variants/look_around.h"

#include "game/bus/cameras/follow_camera_controller.h"

namespace busline {

namespace {

float Folded(float degrees) { return DeltaAngle(0, degrees); }

}  // namespace

float ClampOnCircle(float degrees, float min, float max) {
    degrees = Folded(degrees);
    min = Folded(min);
    max = Folded(max);
    if (min <= max) return Clamp(degrees, min, max);
    // An arc from 120 to 240 folds to 120 and -120, so `min` is the greater: 170 lies on the arc
    // and stays, while 90 is 30 degrees from 120 but 150 from -120 and becomes 120.
    if (degrees > min || degrees < max) return degrees;
    return std::abs(DeltaAngle(degrees, min)) < std::abs(DeltaAngle(degrees, max)) ? min : max;
}

void LookAround::OnStart() {
    aim = virtualCam ? virtualCam->Owner().Get<PanTiltAim>() : nullptr;
    if (!aim) {
        Log::Error("{}",
                   virtualCam ? "The virtual camera has no pan-and-tilt aim!" : "Virtual Camera is not assigned!");
        return SetEnabled(false);
    }
    aim->tilt.value = centerX;
    aim->pan.value = Folded(centerY);
    Log::Info("LookAround initialized successfully!");
}

void LookAround::OnFrame() {
    if (!aim) return;
    FollowInput();
    if (!isDragging) AutoCenter();
}

void LookAround::FollowInput() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty() || touches.front().phase == Touch::Phase::Ended) {
        if (std::exchange(isDragging, false) && showDebugLogs) Log::Info("Stopped dragging");
        return;
    }
    const Touch& touch = touches.front();
    if (touch.phase == Touch::Phase::Began && IsInZone(touch.position)) {
        isDragging = true;
        // Stored before the Turn below, which then gets a move of zero on this frame instead of a
        // leap from where the last drag ended.
        lastInputPosition = touch.position;
        if (showDebugLogs) Log::Info("Started dragging ({})", touch.id == input::kMouseId ? "mouse" : "touch");
    }
    if (!isDragging) return;
    Turn(touch.position - std::exchange(lastInputPosition, touch.position));
    idleTimer = 0;
}

bool LookAround::IsInZone(Vec2 pixel) const {
    const Vec2 at = ScreenFraction(pixel);
    return at.x > touchZoneLeft && at.x < touchZoneRight && at.y > touchZoneBottom && at.y < touchZoneTop;
}

void LookAround::Turn(Vec2 pixels) {
    aim->pan.value = ClampOnCircle(aim->pan.value + pixels.x * sensitivity, minY, maxY);
    aim->tilt.value = Clamp(aim->tilt.value - pixels.y * sensitivity, minX, maxX);
    if (!showDebugLogs) return;
    Log::Info("Camera: H={:.1f}°, V={:.1f}°, Delta=({:.2f}, {:.2f})", aim->pan.value, aim->tilt.value, pixels.x,
              pixels.y);
}

void LookAround::AutoCenter() {
    idleTimer += Time::Delta();
    if (idleTimer <= idleTimeBeforeReset) return;
    const float step = autoCenterSpeed * Time::Delta();
    aim->pan.value = TurnTowards(aim->pan.value, Folded(centerY), step);
    aim->tilt.value = MoveTowards(aim->tilt.value, centerX, step);
}

}  // namespace busline
