/*
 * Turns a press or a drag into a number between two limits and mirrors it on the fill and the
 * handle. Pointer events end in SetValue(), which redraws before it raises the event.
 */
#include "engine/ui/slider.h"

namespace busline {

void Slider::SetValue(float newValue, Notify notify) {
    // Clamped, so with 8 stored and `maxValue` lowered to 5, setting 5 raises nothing.
    const float before = Value();
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    Show();
    if (value != before && notify == Notify::Yes) Changed.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& along = track ? *track : Transform();
    const int axis = isVertical ? 1 : 0;
    const Rect rect = along.LocalRect();
    SetValue(Lerp(minValue, maxValue,
                  InverseLerp(rect.min[axis], rect.max[axis], along.ScreenToLocal(event.position)[axis])));
}

void Slider::Show() {
    if (fill) fill->fillAmount = Fraction();
    const Vec2 anchor = isVertical ? Vec2{0.5f, Fraction()} : Vec2{Fraction(), 0.5f};
    if (handle) handle->SetAnchors(anchor, anchor);
}

}  // namespace busline
