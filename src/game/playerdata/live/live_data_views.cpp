#include "game/playerdata/live/live_data_views.h"

#include "engine/ui/slider.h"
#include "engine/ui/label.h"
#include "game/playerdata/progress/xp_curve.h"

namespace busline {

void ShowInAll(const LabelList& labels, std::string_view text) {
    for (Label* label : labels) {
        if (!label) continue;
        label->text = text;
        label->style.isRich = false;
    }
}

void LiveDataViews::ShowCounters(const CounterValues& values) const {
    const int need = XpCurve{}.Need(values.level);
    ShowInAll(coinTexts, std::to_string(values.coins));
    ShowInAll(gemTexts, std::to_string(values.gems));
    ShowInAll(levelTexts, std::to_string(values.level));
    ShowInAll(xpTexts, fmt::format("{} / {} XP", values.xp, need));
    for (Slider* bar : xpBars) {
        if (!bar) continue;
        bar->minValue = 0;
        bar->maxValue = static_cast<float>(need);
        bar->SetValue(static_cast<float>(values.xp));
    }
}

void LiveDataViews::BeginLoading(std::string_view status) const {
    SetActive(loadingPanel, true);
    ShowLoadingProgress(0);
    ShowLoadingStatus(status);
}

void LiveDataViews::ShowLoadingStatus(std::string_view status) const { ShowInAll({loadingText}, status); }

void LiveDataViews::ShowLoadingProgress(float fraction) const {
    if (loadingBar) loadingBar->SetValue(fraction);
}

}  // namespace busline
