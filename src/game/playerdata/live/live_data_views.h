#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace busline {

class Label;
class Slider;

using LabelList = std::vector<Ref<Label>>;

/// The numbers that the live counters show.
struct CounterValues {
    int coins = 0;
    int gems = 0;
    int xp = 0;
    int level = 0;

    bool operator==(const CounterValues&) const = default;
};

/// What the loading overlay says while a load or a save runs.
struct LoadingNotice {
    bool isShown = false;
    std::string status;
    float progress = 0;  ///< 0..1
};

/// What a scene shows of the live store. Any element may be missing or already destroyed.
struct LiveDataViews {
    LabelList coinTexts, gemTexts, xpTexts, levelTexts;
    std::vector<Ref<Slider>> xpBars;
    Ref<SceneObject> loadingPanel;
    Ref<Slider> loadingBar;
    Ref<Label> loadingText;
    /// Kept apart from the overlay, so that one bound while it is up can take it over.
    LoadingNotice notice;

    void ShowCounters(const CounterValues& values) const;
    /// Shows the overlay with an empty bar.
    void BeginLoading(std::string_view status);
    void ShowLoadingStatus(std::string_view status);
    void ShowLoadingProgress(float fraction);
    void EndLoading();
    /// Puts the notice on the overlay, when one is up.
    void ShowNotice() const;
};

/// As plain text: a name may come from the server.
void ShowInAll(const LabelList& labels, std::string_view text);
/// The XP gathered, out of what the next level needs.
void ShowXp(const LabelList& labels, const std::vector<Ref<Slider>>& bars, int xp, int need);

}  // namespace busline
