#pragma once

#include "game/missions/summary/result_panel.h"

namespace busline {

class AndroidMusicPlayer;
class BaseRainScript;

/// The screen that sums up a finished city route, and the notice of the next stop that follows it.
class MissionSummaryUI : public ResultPanel {
public:
    MissionSummaryUI();

    /// The plates behind the five lines, which unroll one by one.
    std::vector<Ref<Image>> routeInfoLines = std::vector<Ref<Image>>(5);
    float routeLineStagger = 0.15f;
    bool vibrateOnEachStar = true;
    int sfxVoices = 6;               ///< At least two are made.
    Ref<BaseRainScript> rainScript;  ///< Silent while the panel is open. The scene's rain when empty.

    Ref<SceneObject> nextLevelPanel;  ///< Not under `panelRoot`, since it shows after that is hidden.
    Ref<Label> txtNextLevelInfo;
    float nextLevelDisplayDuration = 6;
    float nextLevelFadeInDuration = 0.4f;
    float nextLevelFadeOutDuration = 0.3f;
    ClipPtr nextLevelSound;

    /// Ends once the panel has been closed and the reveal, which an early close does not cut short, is over.
    /// `nextStop` is empty after the last route; `nextDistance` is in km, or 0 when unknown.
    Routine ShowAndWait(std::string startName, std::string endName, float durationSeconds, int coins, int xp, int stars,
                        std::string nextStop, float nextDistance);
    void Close() override;
    std::string GetNextLevelText() const;

private:
    void OnCreate() override;
    void PlaySfx(const ClipPtr& clip, const fx::Cue& cue) override { sfxPool.Play(cue, clip); }
    Routine SpawnFlyingCoins(int totalCoins) override;
    void OnChestShown() override;
    void OnCoinLanded() override;
    Routine ChangeChestToFilled() override;

    void BuildSfxPool();
    void FindAndCacheMusicPlayer();
    void HushSurroundings(bool isHushed);
    void HideRouteInfoLinesInstant();
    Routine AnimateRouteInfoLines();
    Routine ApplyStarsAnimated(int stars);
    Routine ActivateContinueButton();
    Routine ShowNextLevelNotification();

    fx::VoicePool sfxPool;
    Ref<AndroidMusicPlayer> musicPlayer;
    std::string nextLevelEnd;
    float nextLevelDistance = 0;
    RoutineHandle continueDelay;
    RoutineHandle notice;
};

}  // namespace busline
