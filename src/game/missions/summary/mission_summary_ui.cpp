/*
 * Plays the summary of a finished route and then the notice of the next stop. ShowAndWait silences
 * rain and music, opens the panel and reveals logo, plates, lines and stars in turn before it
 * offers the continue button. Close may come at any point after the panel opens; it restores the
 * sound, starts the notice and settles the coins. The base class supplies the shared steps, and
 * this class adds its own sounds, plates and chest handling.
 */
#include "game/missions/summary/mission_summary_ui.h"

#include "game/music/music_player.h"
#include "game/playerdata/ads/reward_ad_manager.h"
#include "game/shell/localization.h"
#include "game/world/weather/rain_from_menu.h"
#include "kits/rain/base_rain_script.h"

namespace busline {
namespace {

constexpr int kFewestVoices = 2;
constexpr int kFlyingCoinWorth = 10;
constexpr int kLeastPostedKm = 10;
constexpr int kMostPostedKm = 20;
// The button's pop-in takes 0.35 + 0.25 = 0.6 s, and the pulse starts just after it, at 0.65. Were
// it shorter than the pop-in, both would drive the scale at once, so change it together with the
// continueButton stages below.
constexpr float kContinuePopTime = 0.65f;
constexpr fx::Range kGuessedNextKm{2.5f, 15};

constexpr fx::Grow kPlateUnrolling{.duration = 0.3f, .punch = {{1.05f, 0.1f, Ease::OutQuad}, {1, 0.1f, Ease::InQuad}}};
constexpr fx::StarReveal kStars{.pop = {{1.4f, 0.25f, Ease::OutBack}, {1, 0.18f, Ease::OutElastic}},
                                .spinTime = 0.4f,
                                .pause = 0.75f,
                                .unearnedScale = 0.9f,
                                .unearnedPop = {{1, 0.12f, Ease::OutQuad}},
                                .unearnedPause = 0.3f};
constexpr fx::Pulse kFullMarksPulse{.scale = 1.2f, .duration = 0.7f};
constexpr fx::Pulse kNoticePulse{.scale = 1.05f};

constexpr fx::Cue kPlateCue{0.4f, {0.9f, 1.2f}};
constexpr fx::Cue kChestShownCue{0.4f, {0.8f}};
constexpr fx::Cue kChestFilledCue{0.2f, {0.8f}};
constexpr fx::Cue kCoinLandsCue{0.2f, {1.3f, 1.5f}};
constexpr fx::Cue kStarsCue{0.6f};
constexpr fx::Cue kNoticeCue{0.7f};

}  // namespace

// The base class reads these timings from its `style`. Its lineDelay applies before each line that
// has a label, so 0.5 s adds 2.5 s to a reveal of all five.
MissionSummaryUI::MissionSummaryUI()
    : ResultPanel({
          .logName = "MissionSummaryUI",
          .logoHeight = 1200,
          .logo = {.duration = 0.6f,
                   .startScale = 1.5f,
                   .punch = {{1.1f, 0.1f, Ease::OutQuad}, {1, 0.15f, Ease::InOutSine}},
                   .rest = 0.3f},
          .line = {.duration = 0.4f,
                   .startScale = 0.8f,
                   .punch = {{1.08f, 0.08f, Ease::OutQuad}, {1, 0.12f, Ease::OutElastic}},
                   .rest = 0.15f},
          .lineDelay = 0.5f,
          .count = {.duration = 1.2f, .ticks = 8},
          .tick = {0.4f, {0.9f, 1.2f}},
          .fireworks = {},
          .bursts = {{{{-250, 150}, fx::kSparkGold},
                      {{250, 200}, fx::kSparkRed},
                      {{-200, -100}, fx::kSparkBlue},
                      {{180, -80}, fx::kSparkGreen}}},
          .continueButton = {.scale = {{1.15f, 0.35f, Ease::OutBack}, {1, 0.25f, Ease::InOutSine}}, .fadeTime = 0.3f},
      }) {}

void MissionSummaryUI::OnCreate() {
    SetUpPanel();
    HideRouteInfoLinesInstant();
    BuildSfxPool();
    SetActive(nextLevelPanel, false);
    FindAndCacheMusicPlayer();
}

void MissionSummaryUI::BuildSfxPool() {
    if (!uiAudioSource) uiAudioSource = Owner().Add<AudioSource>();
    // A sfxVoices of 0 or 1 still builds two voices.
    sfxPool.Build(*uiAudioSource, std::max(kFewestVoices, sfxVoices));
}

void MissionSummaryUI::FindAndCacheMusicPlayer() {
    musicPlayer = FindByTagOrType<AndroidMusicPlayer>(kMusicPlayerTag);
    if (!musicPlayer)
        Log::Warning("[MissionSummaryUI] AndroidMusicPlayer not found. Music won't pause during summary.");
}

void MissionSummaryUI::HushSurroundings(bool isHushed) {
    // The weather builds its rain after this screen, and again when it changes.
    if (!rainScript) rainScript = FindByTagOrType<BaseRainScript>(kRainTag);
    if (rainScript) rainScript->SetRainAudioMuted(isHushed);
    // This call is static and goes out even when no rain script was found above.
    BaseRainScript::MuteRainAudio(isHushed);
    if (musicPlayer) isHushed ? musicPlayer->PauseForUI() : musicPlayer->ResumeAfterUI();
}

Routine MissionSummaryUI::ShowAndWait(std::string startName, std::string endName, float durationSeconds, int coins,
                                      int xp, int stars, std::string nextStop, float nextDistance) {
    nextLevelEnd = std::move(nextStop);
    nextLevelDistance = nextDistance;
    // A button delay left over from an earlier showing would otherwise enable the continue button
    // in the middle of this reveal.
    continueDelay.Stop();
    HushSurroundings(true);
    // Clears `closed`, so Close works from here on. Only btnContinue is disabled for the reveal;
    // btnCloseX stays live.
    Open();
    HideRouteInfoLinesInstant();
    co_await RealSeconds(0.15f);

    co_await ImpactAnimateLogo();
    co_await AnimateRouteInfoLines();
    co_await RevealLines({startName, endName, durationSeconds, coins, xp});
    co_await RealSeconds(0.3f);
    // Keeps the count within what the star row can show: -1 becomes 0, and anything above
    // kMostStars becomes kMostStars.
    co_await ApplyStarsAnimated(Clamp(stars, 0, kMostStars));

    if (HasCoinRain()) {
        co_await RealSeconds(0.5f);
        coinRainEffect->StartCoinRain();
    }
    // Started rather than awaited, so the fireworks run on while the button and the ad offer
    // appear.
    Start(ShowCelebrationEffect());
    co_await RealSeconds(0.5f);

    continueDelay = Start(ActivateContinueButton());
    if (RewardAdManager* offer = RewardAdManager::Instance()) {
        offer->ActivateWatchAdButton();
        SetActive(wachadpopup, true);
    }
    // If the panel was closed during the reveal, the flag is already set and this wait is over at
    // once.
    co_await WaitForClose();
}

void MissionSummaryUI::Close() {
    // A second press finds the flag set and returns, so coins are not settled twice and the notice
    // does not start again.
    if (std::exchange(closed, true)) return;
    if (coinRainEffect) coinRainEffect->StopCoinRain();
    HushSurroundings(false);
    sfxPool.StopAll();
    // Restart replaces a notice that is still showing from the route before.
    if (nextLevelPanel && txtNextLevelInfo && !nextLevelEnd.empty()) Restart(notice, ShowNextLevelNotification());

    RewardAdManager* offer = RewardAdManager::Instance();
    SettleUp(offer, Random().Int(kLeastPostedKm, kMostPostedKm + 1));
    SetActive(panelRoot, false);
    // Must follow SettleUp, which still reads the final coins from the offer.
    if (offer) offer->ResetForNextMission();
}

void MissionSummaryUI::HideRouteInfoLinesInstant() {
    for (const auto& plate : routeInfoLines) SetActive(plate, false);
}

Routine MissionSummaryUI::AnimateRouteInfoLines() {
    if (routeInfoLines.empty()) co_return;
    co_await RealSeconds(0.2f);
    for (const auto& plate : routeInfoLines) {
        // The list starts out as five empty references, so plates that were not assigned are
        // passed over without a pause.
        if (!plate) continue;
        plate->Owner().SetActive(true);
        co_await Play(kPlateUnrolling, plate->Owner());
        PlaySfx(coinSound, kPlateCue);
        co_await RealSeconds(routeLineStagger);
    }
}

Routine MissionSummaryUI::ApplyStarsAnimated(int stars) {
    if (starImages.empty()) co_return;
    co_await ShowEmptyStars();
    Play(kStarsCue, uiAudioSource, starSound);
    co_await Play(kStars, starImages, starOn, stars, [this](int) {
        if (vibrateOnEachStar) SafeVibrate();
    });
    // Only full marks get past this point, to the pulse of the whole row.
    if (stars < kMostStars) co_return;
    co_await RealSeconds(0.3f);
    for (const auto& star : starImages) Play(kFullMarksPulse, fx::ObjectOf(star));
}

Routine MissionSummaryUI::SpawnFlyingCoins(int totalCoins) {
    return FlyCoins({}, CoinsFor(totalCoins, kFlyingCoinWorth));
}

void MissionSummaryUI::OnChestShown() { Play(kChestShownCue, uiAudioSource, coinSound); }

void MissionSummaryUI::OnCoinLanded() { Play(kCoinLandsCue, uiAudioSource, impactSound); }

Routine MissionSummaryUI::ChangeChestToFilled() {
    co_await RealSeconds(chestChangeDelay);
    if (CanFillChest()) {
        co_await SwapChest(0.15f);
        Play(kChestHop, &chestImage->Owner());
        Play(kChestFilledCue, uiAudioSource, coinSound);
    }
    // Runs even when the chest could not be filled, so an unfilled chest does not stay on the
    // screen.
    co_await DismissChest();
}

Routine MissionSummaryUI::ActivateContinueButton() {
    co_await RealSeconds(1.5f);
    PopInContinueButton();
    Play(fx::Pulse{}, fx::ObjectOf(btnContinue)).After(kContinuePopTime);
}

std::string MissionSummaryUI::GetNextLevelText() const {
    // A distance of 0 or less counts as unknown, and a figure between 2.5 and 15 is drawn in its
    // place. It is drawn on each call, so two calls can show different numbers; 3.27 is shown as
    // 3.3 km.
    return fmt::format(
        "<size=40>{}</size>\n<color={}><size=78><b>{}</b></size></color>\n"
        "<size=36><color=#FFFFFF>{:.1f} km</color></size>",
        Localized("RESULT_NEXT_STOP"), fx::kFigureColor, nextLevelEnd,
        nextLevelDistance > 0 ? nextLevelDistance : kGuessedNextKm.Draw());
}

// With the default durations the notice starts to fade out 0.5 + 0.4 + 6 = 6.9 s after Close and
// takes another 0.3 s to go.
Routine MissionSummaryUI::ShowNextLevelNotification() {
    co_await RealSeconds(0.5f);
    txtNextLevelInfo->text = GetNextLevelText();
    // Stops whatever an interrupted notice left running on the panel before the new pop-in takes
    // over its scale.
    Tween::CancelAll(nextLevelPanel);
    Play(fx::PopIn{{{1, nextLevelFadeInDuration, Ease::OutBack}}, nextLevelFadeInDuration, Ease::OutQuad},
         nextLevelPanel);
    PlaySfx(nextLevelSound, kNoticeCue);
    // Waits out the pop-in, so that the pulse starts from the panel's full size.
    co_await RealSeconds(nextLevelFadeInDuration);

    Play(kNoticePulse, nextLevelPanel);
    co_await RealSeconds(nextLevelDisplayDuration);

    // The pulse has to end first, since it and the pop-out both change the scale.
    Tween::CancelAll(nextLevelPanel);
    Play(fx::PopOut{nextLevelFadeOutDuration, nextLevelFadeOutDuration, Ease::InQuad}, nextLevelPanel);
}

}  // namespace busline
