/*
 * Turns drags into camera angles in three separate ways. Vero_TouchFreeLook holds on to one finger
 * by its id and writes its own yaw and pitch to the aim. The other two work only while a single
 * finger is down: one changes the heading of an orbit and the tilt of its own object, the other
 * the axes of a free-look rig.
 */
#include "game/bus/cameras/variants/touch_looks.h"

#include <algorithm>

#include "engine/ui/pointer.h"

namespace busline {

namespace {

constexpr float kAimSpeed = 300;  ///< Degrees a second.
constexpr float kMinSwipeTilt = -20;
constexpr float kMaxSwipeTilt = 10;

}  // namespace

void Vero_TouchFreeLook::OnCreate() {
    if (Owner().Get<VirtualCamera>()) return;
    Log::Warning("[Vero_TouchFreeLook] No virtual camera found.");
    SetEnabled(false);
}

void Vero_TouchFreeLook::OnEnable() {
    aim = Owner().GetOrAdd<PanTiltAim>();
    // The angles that the aim has now are carried over into the new axis settings, which would
    // otherwise send the view back to zero.
    yaw = aim->pan.value;
    pitch = aim->tilt.value;
    aim->pan = {.value = yaw, .wraps = true, .maxSpeed = kAimSpeed, .shown = aim->pan.shown};
    aim->tilt = {.value = pitch, .min = minPitch, .max = maxPitch, .maxSpeed = kAimSpeed, .shown = aim->tilt.shown};
}

void Vero_TouchFreeLook::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    if (!dragFinger) {
        if (touches.empty() || touches.front().phase != Touch::Phase::Began) return;
        if (blockWhenPointerOverUI && IsOverUi(touches.front().position)) return;
        dragFinger = touches.front().id;
        lastPosition = touches.front().position;
        return;
    }
    const auto touch = std::ranges::find(touches, *dragFinger, &Touch::id);
    // A finger that is gone from the list counts as lifted, so the drag cannot stay tied to an old
    // id when no Ended phase was seen.
    if (touch == touches.end() || touch->phase == Touch::Phase::Ended) return dragFinger.reset();
    const Vec2 move = touch->position - std::exchange(lastPosition, touch->position);
    if (touch->phase == Touch::Phase::Moved && Length(move) >= deadZonePixels) Turn(move);
}

void Vero_TouchFreeLook::Turn(Vec2 pixels) {
    yaw += pixels.x * horizontalSensitivity;
    pitch = Clamp(pitch + (invertY ? pixels.y : -pixels.y) * verticalSensitivity, minPitch, maxPitch);
    aim->pan.value = yaw;
    aim->tilt.value = pitch;
}

void CameraSwipeLook::OnFrame() {
    const std::optional<Touch> touch = OnlyTouch();
    if (!orbital || !touch || touch->phase != Touch::Phase::Moved) return;
    // The band is checked on each move and not just at the start, so a swipe that leaves it
    // pauses, and goes on when it comes back.
    const float height = ScreenFraction(touch->position).y;
    if (height <= verticalMin || height >= verticalMax) return;
    // 350 plus 20 becomes 10.
    orbital->headingBias = Repeat(orbital->headingBias + touch->delta.x * horizontalSensitivity, 360);
    currentTilt = Clamp(currentTilt - touch->delta.y * verticalSensitivity, kMinSwipeTilt, kMaxSwipeTilt);
    Owner().SetLocalEuler({currentTilt, 0, 0});
}

void TouchFreeLookController::OnFrame() {
    const std::optional<Touch> touch = OnlyTouch();
    if (!freeLookCam || !freeLookCam->Owner().IsActive() || !touch) return;
    if (touch->phase == Touch::Phase::Began) {
        // Moves count only after a beginning seen here, which also gives the first of them its
        // starting point.
        isDragging = true;
        lastTouchPosition = touch->position;
    } else if (touch->phase == Touch::Phase::Ended) {
        isDragging = false;
    } else if (touch->phase == Touch::Phase::Moved && isDragging) {
        const Vec2 move = touch->position - std::exchange(lastTouchPosition, touch->position);
        freeLookCam->horizontal.value += move.x * sensitivity;
        freeLookCam->vertical.value -= move.y * sensitivity;
    }
}

}  // namespace busline
