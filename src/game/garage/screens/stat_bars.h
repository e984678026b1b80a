#pragma once

#include "engine/core/core.h"
#include "engine/core/curve.h"
#include "engine/ui/ui.h"

namespace busline {

/// Bars that grow from the left to their values.
class SimpleStatBarsArray_Auto : public Component {
public:
    std::vector<Ref<RectTransform>> fills;  ///< A fill's parent is the full bar.
    std::vector<Ref<Label>> valueLabels;
    std::vector<float> target01;
    float duration = 0.6f;  ///< Seconds.
    Curve ease = Curve::EaseInOut();
    bool playOnEnable = true;
    bool useUnscaledTime = true;
    float min01 = 0.1f;
    float max01 = 0.9f;

    void PlayAll() { Restart(growing, Grow()); }
    /// An empty label leaves the bar's as it is.
    void SetValue(int index, float value01, const std::string& label = "");

private:
    void OnCreate() override;
    void OnEnable() override;
    bool OK(int i) const { return i >= 0 && i < std::ssize(fills) && fills[i]; }
    void ApplyWidth(int i, float percent01) const;
    void ShowGrown(float share) const;
    Routine Grow() const;

    RoutineHandle growing;
};

}  // namespace busline
