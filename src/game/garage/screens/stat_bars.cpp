/*
 * Each fill's width is its target's share of the parent's width, and a routine run over time
 * scales all of them from nothing to full. A new value restarts that run for every bar.
 */
#include "game/garage/screens/stat_bars.h"

namespace busline {

void SimpleStatBarsArray_Auto::OnCreate() {
    target01.resize(fills.size());
    valueLabels.resize(fills.size());
    for (int i = 0; i < std::ssize(fills); ++i) {
        if (!OK(i)) continue;
        // Both anchors sit on the left edge, so the size delta's x is the fill's width itself.
        fills[i]->SetAnchors({0, 0}, {0, 1});
        fills[i]->SetPivot({0, 0.5f});
        target01[i] = Clamp(target01[i], min01, max01);
    }
    ShowGrown(0);
}

void SimpleStatBarsArray_Auto::OnEnable() {
    if (playOnEnable) PlayAll();
}

void SimpleStatBarsArray_Auto::SetValue(int index, float value01, const std::string& label) {
    if (!OK(index)) return;
    target01.at(index) = Clamp(value01, min01, max01);
    if (!label.empty() && valueLabels.at(index)) valueLabels[index]->text = label;
    PlayAll();
}

void SimpleStatBarsArray_Auto::ApplyWidth(int i, float percent01) const {
    const SceneObject* parent = OK(i) ? fills[i]->Owner().Parent() : nullptr;
    const auto* bar = parent ? parent->Get<RectTransform>() : nullptr;
    if (!bar) return;
    RectTransform& fill = *fills[i];
    // On a bar 200 wide, a target of 0.6 at half growth gives 0.3, so 60.
    fill.SetSizeDelta({percent01 * std::max(bar->Size().x, 0.0f), fill.SizeDelta().y});
    fill.SetAnchoredPosition({0, fill.AnchoredPosition().y});
}

void SimpleStatBarsArray_Auto::ShowGrown(float share) const {
    for (int i = 0; i < std::ssize(target01); ++i) ApplyWidth(i, share * target01[i]);
}

Routine SimpleStatBarsArray_Auto::Grow() const {
    for (float t = 0; t < 1;) {
        t = std::min(t + (useUnscaledTime ? Time::RealDelta() : Time::Delta()) / std::max(duration, 0.001f), 1.0f);
        ShowGrown(Clamp01(ease.Evaluate(t)));
        co_await NextFrame();
    }
    // Lands on the targets even where the curve does not end at 1.
    ShowGrown(1);
}

}  // namespace busline
