#pragma once

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace busline {

/// Picks a number by a press or a drag along its track.
class Slider : public Control {
public:
    Slider() { pressScale = 1; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool isVertical = false;
    Ref<RectTransform> track;   ///< Its own rectangle when empty.
    Ref<Image> fill;            ///< Its `fillAmount` follows the value.
    Ref<RectTransform> handle;  ///< Its anchors follow the value.

    Event<float> Changed;

    float Value() const { return Clamp(value, minValue, maxValue); }
    void SetValue(float newValue, Notify notify = Notify::Yes);
    /// 0 at `minValue` and 1 at `maxValue`.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

private:
    void OnLateFrame() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrags() const override { return true; }
    void Show();

    float value = 0;
};

/// An empty pointer is skipped.
inline void SetValue(Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace busline
