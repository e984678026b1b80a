/*
 * Keeps no offset of its own: the content's anchored position is the offset, with signs turned so
 * that it grows from zero. Drag, wheel, glide and `Reveal` all end in `MoveTo`, which clamps.
 * `OnLateFrame` measures the speed while the view is held, lets it glide afterwards and then
 * updates the thumb.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace busline {
namespace {

constexpr float kDragThreshold = 16;  ///< Units.
constexpr float kWheelStep = 120;     ///< Units a notch.
constexpr float kFriction = 3;
constexpr float kSpeedSharpness = 20;
// Friction only ever takes a fraction of the speed, so a glide is cut off below this.
constexpr float kRestSpeed = 8;  ///< Units a second.

/// The content moves left and up as the offset grows.
constexpr Vec2 kOffsetToPosition{-1, 1};

}  // namespace

Vec2 ScrollView::Offset() const {
    return content ? content->AnchoredPosition() * kOffsetToPosition * Vec2{horizontal, vertical} : Vec2{0};
}

Vec2 ScrollView::MaxOffset() const {
    return content ? glm::max(content->Size() - Transform().Size(), 0.0f) * Vec2{horizontal, vertical} : Vec2{0};
}

void ScrollView::SetOffset(Vec2 offset) {
    velocity = {0, 0};
    MoveTo(offset);
}

void ScrollView::MoveTo(Vec2 offset) {
    // Without content both offsets are zero, so the step is zero and the null reference is not
    // touched.
    const Vec2 step = glm::clamp(offset, Vec2{0}, MaxOffset()) - Offset();
    if (step != Vec2{0}) content->SetAnchoredPosition(content->AnchoredPosition() + step * kOffsetToPosition);
}

void ScrollView::Reveal(const RectTransform& item) {
    const Rect window = Transform().LocalRect();
    const Rect pixels = item.ScreenRect();
    const Vec2 pastMin = glm::max(window.min - Transform().ScreenToLocal(pixels.min), 0.0f);
    const Vec2 pastMax = glm::max(Transform().ScreenToLocal(pixels.max) - window.max, 0.0f);
    // An item reaching 30 units below the window gives a `pastMin.y` of 30 and raises the offset
    // by 30. One past both ends by equal amounts does not move.
    SetOffset(Offset() + (pastMin - pastMax) * kOffsetToPosition);
}

void ScrollView::ScrollByWheel(float notches) {
    SetOffset(Offset() - (vertical ? Vec2{0, 1} : Vec2{1, 0}) * (notches * kWheelStep));
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // The sign is 0 on an axis that cannot scroll, so travel along it does not count. At 2 pixels
    // a unit, a vertical view wants a drag after more than 32 pixels up or down.
    const Vec2 useful = travel * glm::sign(MaxOffset());
    return Length(useful) > kDragThreshold * Canvas::PixelsPerUnit();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    isHeld = true;
    velocity = {0, 0};
    lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Converting both ends of the movement accounts for the scale and rotation of the view.
    const Vec2 moved =
        Transform().ScreenToLocal(event.position) - Transform().ScreenToLocal(event.position - event.delta);
    // Not `SetOffset`, which would wipe out the speed being measured for the glide.
    MoveTo(Offset() + moved * kOffsetToPosition);
}

void ScrollView::OnPointerUp(const PointerEvent&) { isHeld = false; }

void ScrollView::OnLateFrame() {
    const float delta = Time::RealDelta();
    if (delta <= 0) return;
    if (isHeld) {
        velocity = Lerp(velocity, (Offset() - lastOffset) / delta, Damp(kSpeedSharpness, delta));
    } else {
        velocity *= Length(velocity) < kRestSpeed ? 0 : 1 - Damp(kFriction, delta);
        // Runs even at rest, so an offset left too large by shrinking content is clamped again.
        MoveTo(Offset() + velocity * delta);
    }
    lastOffset = Offset();
    if (scrollbar) ShowScrollbar();
}

void ScrollView::ShowScrollbar() {
    const int axis = vertical ? 1 : 0;
    const float window = Transform().Size()[axis];
    // A window of 300 with 200 to scroll makes a total of 500. At offset 50 the visible part runs
    // from 0.1 to 0.7, which for a vertical thumb means anchors from 0.3 to 0.9, as y points up.
    // The minimum of 1 avoids dividing by zero.
    const float total = std::max(window + MaxOffset()[axis], 1.0f);
    const float from = Offset()[axis] / total;
    const float to = MaxOffset()[axis] > 0 ? from + window / total : from;
    Vec2 min = scrollbar->AnchorMin();
    Vec2 max = scrollbar->AnchorMax();
    min[axis] = vertical ? 1 - to : from;
    max[axis] = vertical ? 1 - from : to;
    scrollbar->SetAnchors(min, max);
}

}  // namespace busline
