#pragma once

#include "game/missions/summary/result_panel.h"
#include "game/shell/scene_names.h"

namespace busline {

/// The result of the off-road run. Closing it leads back to the menu.
class OffroadMissionSummaryUI : public ResultPanel {
public:
    OffroadMissionSummaryUI();

    std::string menuSceneName = kMenuScene;
    float fadeInDuration = 0.8f;  ///< To black, ahead of the load.
    float fadeOutDuration = 0.5f;
    float starStagger = 0.22f;

    /// Ends once the panel has been closed and the build-up, which an early close does not cut short, is over.
    Routine ShowAndWait(std::string startName, std::string endName, float durationSeconds, int coins, int xp,
                        int stars);
    void Close() override;

private:
    void OnCreate() override { SetUpPanel(); }
    Routine SpawnFlyingCoins(int totalCoins) override;
    Routine ChangeChestToFilled() override;

    Routine ApplyStarsAnimated(int stars);
    void ShowAdOffer();
    static void CleanupOldFaders();
};

}  // namespace busline
