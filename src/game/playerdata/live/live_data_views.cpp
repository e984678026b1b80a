/*
 * Draws the live store's numbers and the loading overlay in a scene's labels and sliders, passing
 * over labels and XP bars that are null. The loading methods record each change in `notice` as
 * well as drawing it, and ShowNotice redraws the overlay from that record alone.
 */
#include "game/playerdata/live/live_data_views.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/playerdata/progress/xp_curve.h"

namespace busline {

void ShowInAll(const LabelList& labels, std::string_view text) {
    for (Label* label : labels) {
        if (!label) continue;
        label->text = text;
        label->style.isRich = false;
    }
}

void ShowXp(const LabelList& labels, const std::vector<Ref<Slider>>& bars, int xp, int need) {
    ShowInAll(labels, fmt::format("{} / {} XP", xp, need));
    for (Slider* bar : bars) {
        if (!bar) continue;
        // The range goes in before the value, so the value is set against the new maximum: 30 of
        // 100 XP stands at 30 on a bar of 0 to 100.
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(need);
        bar->SetValue(static_cast<float>(xp));
    }
}

void LiveDataViews::ShowCounters(const CounterValues& values) const {
    ShowInAll(coinTexts, std::to_string(values.coins));
    ShowInAll(gemTexts, std::to_string(values.gems));
    ShowInAll(levelTexts, std::to_string(values.level));
    ShowXp(xpTexts, xpBars, values.xp, XpCurve{}.Need(values.level));
}

void LiveDataViews::BeginLoading(std::string_view status) {
    // `progress` is left out and so falls back to 0, which clears what an earlier load had
    // reached.
    notice = {.isShown = true, .status = std::string(status)};
    ShowNotice();
}

void LiveDataViews::ShowLoadingStatus(std::string_view status) {
    notice.status = status;
    ShowInAll({loadingText}, status);
}

void LiveDataViews::ShowLoadingProgress(float fraction) {
    notice.progress = fraction;
    SetValue(loadingBar, fraction);
}

void LiveDataViews::EndLoading() {
    // Only the flag is cleared; the old status and progress stay until the next BeginLoading.
    notice.isShown = false;
    SetActive(loadingPanel, false);
}

void LiveDataViews::ShowNotice() const {
    if (!notice.isShown) return;
    SetActive(loadingPanel, true);
    SetValue(loadingBar, notice.progress);
    ShowInAll({loadingText}, notice.status);
}

}  // namespace busline
