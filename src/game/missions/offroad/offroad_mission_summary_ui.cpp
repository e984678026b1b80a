/*
 * Plays the result screen of a run in fixed steps, then hands over to the menu. ShowAndWait awaits
 * the logo, the lines and the stars in turn, starts the celebration beside them, and brings in the
 * ad offer and the continue button before it waits for the close. Close settles up, hides the
 * panel and starts a fader on an object of its own. The timings go to the base panel through the
 * constructor, and the flag in Close makes the whole ending happen once.
 */
#include "game/missions/offroad/offroad_mission_summary_ui.h"

#include "engine/core/scenes.h"
#include "engine/ui/canvas.h"
#include "game/missions/offroad/offroad_ads.h"

namespace busline {
namespace {

constexpr int kPostedKm = 65;
constexpr int kMostFlyingCoins = 20;
constexpr int kFaderSortOrder = 32767;
// Grows to 1.35 in 0.35 seconds and settles at 1 in another 0.22, so one star takes 0.57 seconds.
constexpr fx::Punch kStarPop{{1.35f, 0.35f, Ease::OutBack}, {1, 0.22f, Ease::InBack}};

/// A black screen that hides a scene load. It runs its own fade, since the panel is hidden by then.
class SceneFader : public Component {
public:
    // The name is taken by value because the routine keeps running across the load, when the
    // caller's string may be gone.
    Routine FadeAndLoadMenu(std::string sceneName, float fadeInTime, float fadeOutTime) {
        CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
        group.interactable = false;
        co_await fx::Animate(Owner(), fadeInTime, [&](float t) { group.alpha = t; });
        // Without a load to wait for, the routine goes straight on, so the black screen still
        // fades out and is destroyed.
        if (const std::optional<SceneLoad> load = Scenes::LoadAsync(sceneName)) co_await *load;
        co_await NextFrame();

        // Lets clicks through to the menu while the black is still fading.
        group.blocksRaycasts = false;
        co_await fx::Animate(Owner(), fadeOutTime, [&](float t) { group.alpha = 1 - t; });
        Destroy(&Owner());
        Log::Info("[OffroadMissionSummaryUI] Black screen fader destroyed!");
    }
};

SceneFader& CreateFader() {
    SceneObject& fader = Instantiate([](SceneObject& root) {
        root.SetName("ScreenFader_OffroadEnd");
        root.Add<Canvas>().sortOrder = kFaderSortOrder;
        SceneObject& black = root.AddChild("Black");
        black.Add<Image>().color = kBlack;
        RectOf(black).Stretch();
    });
    // The fade routine runs on this object, so it has to outlive the scene that created it.
    KeepAcrossLoads(fader);
    return fader.Add<SceneFader>();
}

}  // namespace

OffroadMissionSummaryUI::OffroadMissionSummaryUI()
    : ResultPanel({
          .logName = "OffroadMissionSummaryUI",
          .logoHeight = 1400,
          .logo = {.duration = 0.9f,
                   .startScale = 1.6f,
                   .punch = {{1.12f, 0.12f, Ease::OutQuad}, {1, 0.2f, Ease::InOutSine}},
                   .rest = 0.35f},
          .line = {.duration = 0.55f,
                   .startScale = 0.75f,
                   .punch = {{1.09f, 0.09f, Ease::OutQuad}, {1, 0.14f, Ease::OutElastic}},
                   .rest = 0.2f},
          .linePause = 0.35f,
          .count = {.duration = 1.4f},
          .tick = {0.2f, {1.2f, 1.4f}},
          .fireworks = {.particleName = "P{0}_{1}",
                        .size = 18,
                        .gap = 0.18f,
                        .spark = {.distance = {150, 320}, .duration = 1.4f}},
          .bursts = {{{{-250, 160}, fx::kSparkGold},
                      {{250, 210}, fx::kSparkRed},
                      {{-210, -110}, fx::kSparkBlue},
                      {{190, -90}, fx::kSparkGreen}}},
          .continueButton = {.scale = {{1.15f, 0.4f, Ease::OutBack}, {1, 0.25f, Ease::InOutSine}}, .fadeTime = 0.4f},
      }) {
    // These belong to the base class, so they can be set only in the body, not in the initializer
    // list.
    impactShakeDuration = 0.2f;
    impactShakeStrength = 20;
    celebrationDuration = 2.5f;
}

Routine OffroadMissionSummaryUI::ShowAndWait(std::string startName, std::string endName, float durationSeconds,
                                             int coins, int xp, int stars) {
    Open();
    co_await RealSeconds(0.4f);
    co_await ImpactAnimateLogo();
    co_await RealSeconds(0.4f);
    co_await RevealLines({startName, endName, durationSeconds, coins, xp});
    co_await RealSeconds(0.4f);
    // A count outside the range is pulled in: -1 shows 0 stars, and anything above kMostStars
    // shows kMostStars.
    if (!starImages.empty()) co_await ApplyStarsAnimated(Clamp(stars, 0, kMostStars));

    // Started, not awaited, so the coins and the offer come while it plays. The offer follows
    // after 1.3 seconds with coin rain and after 0.8 without.
    Start(ShowCelebrationEffect());
    if (HasCoinRain()) {
        co_await RealSeconds(0.5f);
        coinRainEffect->StartCoinRain();
    }
    co_await RealSeconds(0.8f);
    ShowAdOffer();
    co_await RealSeconds(0.8f);
    PopInContinueButton();
    co_await WaitForClose();
}

Routine OffroadMissionSummaryUI::ApplyStarsAnimated(int stars) {
    co_await ShowEmptyStars();
    // The last sound value climbs by 0.1 with the slot, so slot 2 plays with 1.2.
    co_await Play(fx::StarReveal{.pop = kStarPop, .pause = starStagger}, starImages, starOn, stars,
                  [this](int slot) { PlaySfx(starSound, {0.6f, {1 + 0.1f * slot}}); });
}

// The coins earned do not matter here. The number in flight comes from coinsToSpawn, cut to 20 at
// most, so 50 gives 20.
Routine OffroadMissionSummaryUI::SpawnFlyingCoins(int) {
    return FlyCoins({}, std::min(coinsToSpawn, kMostFlyingCoins));
}

Routine OffroadMissionSummaryUI::ChangeChestToFilled() {
    co_await RealSeconds(chestChangeDelay);
    if (CanFillChest()) {
        chestImage->sprite = filledChestSprite;
        Play(kChestHop, &chestImage->Owner());
    }
    // Reached whether or not the sprite could be changed, so the chest is dismissed either way.
    co_await DismissChest();
}

void OffroadMissionSummaryUI::ShowAdOffer() {
    SetActive(wachadpopup, true);
    if (wachadpopup) {
        Log::Info("[OffroadMissionSummaryUI] ✅ Ad watch popup activated!");
    } else {
        Log::Warning("[OffroadMissionSummaryUI] ⚠️ wachadpopup is NULL!");
    }
    // Does not depend on the popup: with the popup missing, the button is still activated.
    if (offroadads* offer = offroadads::Instance()) return offer->ActivateWatchAdButton();
    Log::Warning("[OffroadMissionSummaryUI] ⚠️ offroadads not found.");
}

void OffroadMissionSummaryUI::Close() {
    // A second call ends here, so nothing is settled twice and only one fader loads the menu.
    if (std::exchange(closed, true)) return;
    if (coinRainEffect) coinRainEffect->StopCoinRain();
    offroadads* offer = offroadads::Instance();
    // Comes before ResetForNextMission, so that SettleUp gets the offer as this run left it.
    SettleUp(offer, kPostedKm);
    if (offer) offer->ResetForNextMission();
    SetActive(panelRoot, false);

    // Has to run before CreateFader. The new fader's name also contains "ScreenFader", so a later
    // cleanup would destroy it together with its load.
    CleanupOldFaders();
    SceneFader& fader = CreateFader();
    fader.Start(fader.FadeAndLoadMenu(menuSceneName, fadeInDuration, fadeOutDuration));
}

void OffroadMissionSummaryUI::CleanupOldFaders() {
    for (SceneObject* object : AllObjects()) {
        if (!Contains(object->Name(), "ScreenFader")) continue;
        Log::Info("[OffroadMissionSummaryUI] Cleaning up old fader: {}", object->Name());
        Destroy(object);
    }
}

}  // namespace busline
