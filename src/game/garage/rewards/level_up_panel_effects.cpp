/*
 * Carries out the visible and audible steps of the level-up celebration, from the title's slam to
 * the coins, the chest and the fireworks. The steps are routines that the card's sequence can
 * await or start side by side, and several end at once when the label or image they need is empty.
 * Sounds sent through PlayOneShotSafe take their pitch from soundPitch, and sparkles asked for
 * through PlaySparkleSafe also share one rate limit. The coin flight and the chest share
 * chestBurstInstance: the punch of the full chest creates the burst, and the next flight removes
 * it.
 */
#include "engine/device/device.h"
#include "game/effects/particles.h"
#include "game/effects/text.h"
#include "game/garage/rewards/level_up_panel.h"
#include "game/playerdata/progress/level_system.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

constexpr int kJitters = 3;
constexpr float kJitterRadius = 5;
constexpr float kJitterTime = 0.05f;
constexpr int kCongratulations = 10;
constexpr float kSparkleGap = 0.2f;
constexpr const char* kXpColor = "#4CAF50";

constexpr Vec2 kTitleDrop{0, 2000};
constexpr fx::FlyIn kTitleSlam{
    .duration = 0.4f,
    .startScale = 3,
    .startAngle = -15,
    .sharpness = 4,
    .punch = {{1.3f, 0.08f, Ease::OutQuad}, {0.95f, 0.06f, Ease::InQuad}, {1, 0.15f, Ease::OutElastic}},
    .rest = 0.3f};
constexpr fx::Punch kPercentagePop{{1.2f, 0.15f, Ease::OutBack}, {1, 0.1f, Ease::InQuad}};

constexpr fx::Punch kLevelArrival{{1.3f, 0.15f, Ease::OutBack}, {1, 0.05f, Ease::InQuad}};
constexpr fx::Punch kLevelSettling{{1.8f, 0.12f, Ease::OutQuad}, {1, 0.25f, Ease::OutElastic}};
/// Counted in one frame for each number shown, so the scramble takes about twice as long at 60 frames a second.
constexpr float kScrambleTime = 0.4f;
constexpr float kScrambleStep = 0.03f;
constexpr float kScrambleKnockChance = 0.4f;
constexpr float kLevelKnockGain = 1.8f;

constexpr int kFlyingCoinWorth = 50;
constexpr fx::CoinFlight kCoinFlight{
    .sway = 100, .lift = {100, 200}, .timeSpread = 0.1f, .isSmoothed = true, .spin = {720, 1440}, .endScale = 0.3f};

constexpr fx::Fireworks kFireworks{
    .name = "LevelUpFireworks",
    .particleName = "Firework_{0}_{1}",
    .minCount = 12,
    .maxCount = 19,
    .size = 15,
    .jitter = 15,
    .gap = 0.2f,
    .spark = {.distance = {120, 250}, .duration = 1, .scale = {0.7f, 1.3f}, .spin = 720, .fadeFrom = 0.6f}};
// Sized by the palette, so that one index picks both a centre and its colour. A palette of fewer
// than six colours would not compile.
constexpr std::array<Vec2, fx::kPartyColors.size()> kBurstCenters{
    {{-300, 200}, {300, 250}, {-250, -50}, {250, -100}, {0, 300}, {-150, 100}}};
constexpr float kFireworksLinger = 2;

std::string Numbered(std::string_view id, int number) { return fmt::format("{} {}", Localized(id), number); }

std::string BonusLine(std::string_view captionId, std::string_view color, std::string_view amount) {
    return fmt::format("<color=#FFFFFF>{}</color> <color={}>+{}</color>", Localized(captionId), color, amount);
}

}  // namespace

void LevelUpPanel::SafeVibrate() { Device::Get().Vibrate(); }

void LevelUpPanel::PlayOneShotSafe(const ClipPtr& clip, float volume) {
    Play(fx::Cue{volume, {soundPitch}}, audioSource, clip);
}

void LevelUpPanel::PlaySparkleSafe(float volume) {
    // A refused call returns before the time is noted, so the gap runs from the last accepted
    // sparkle. With requests at 0, 0.15 and 0.3 seconds after one another's start, the second is
    // dropped and the third plays. Real time keeps this independent of the game's time scale.
    if (Time::RealNow() - lastSparkleTime < kSparkleGap) return;
    lastSparkleTime = Time::RealNow();
    PlayOneShotSafe(sparkleSound, volume);
}

Routine LevelUpPanel::JitterCard() {
    // The card is tested again on each pass because it may go during the wait. Offsets are taken
    // from the resting place, not from the current one, so the jitters never add up to a drift.
    for (int i = 0; cardRect && i < kJitters; ++i) {
        cardRect->SetAnchoredPosition(CardRest() + kJitterRadius * Random().InsideUnitCircle());
        co_await RealSeconds(kJitterTime);
    }
    if (cardRect) cardRect->SetAnchoredPosition(CardRest());
}

Routine LevelUpPanel::ImpactAnimateLevelUp() {
    if (!txtLevelUp) co_return;
    txtLevelUp->text = Localized("LEVEL_UP_TITLE");
    fx::SetAlpha(&txtLevelUp->Owner(), 1);
    co_await Play(kTitleSlam, txtLevelUp->Owner(), kTitleDrop, [this] {
        Start(ShakeCanvas());
        if (vibrateOnShow) SafeVibrate();
        PlayImpactSound();
        PlayLevelUpSound();
        // The member remembers the last shine, so a celebration that replaces another removes the
        // old effect instead of stacking a second one on the title.
        Destroy(levelUpTextShineInstance);
        levelUpTextShineInstance = fx::SpawnUIParticleEffect(levelUpTextParticlePrefab, fx::ObjectOf(txtLevelUp));
    });
}

// Not a coroutine itself: the praise is picked at the moment of the call, and the caller receives
// the typewriter's own routine.
Routine LevelUpPanel::TypeCongratulation() {
    const std::string id = fmt::format("LEVEL_UP_PRAISE_{}", Random().Int(0, kCongratulations));
    return Play(fx::Typewriter{.startDelay = 0.1f}, txtCongratulations, Localized(id));
}

Routine LevelUpPanel::AnimateProgressBar(int level) {
    if (!progressBarFill) co_return;
    // Names the level being worked towards, so reaching level 4 shows 5. The saturating sum keeps
    // the largest int from overflowing.
    SetText(txtProgressLabel, Numbered("LEVEL_UP_PROGRESS", SaturatingAdd(level, 1)));
    // Read once, so XP that arrives during the fill does not move the target. Without a level
    // system the bar runs to zero.
    const float target = LevelSystem::Instance() ? LevelSystem::Instance()->GetProgress01() : 0;
    PlayOneShotSafe(progressFillSound, 0.3f);
    // Capturing by reference works because this coroutine stays suspended, with its locals alive,
    // until the animation ends. With a target of 0.8 the bar stands at 0.4 at half time.
    co_await fx::Animate(progressBarFill->Owner(), progressAnimDuration, [&](float t) {
        progressBarFill->fillAmount = target * SmoothStep(t);
        if (!txtProgressPercentage) return;
        txtProgressPercentage->text = PercentText(progressBarFill->fillAmount);
        // Wobbles by up to 5 percent, then returns to exactly 1 so that the pop below starts from
        // the normal size.
        txtProgressPercentage->Owner().SetLocalScale(t < 1 ? 1 + 0.05f * std::sin(10 * t) : 1);
    });
    Play(kPercentagePop, fx::ObjectOf(txtProgressPercentage));
    PlaySparkleSound();
}

Routine LevelUpPanel::ShowLevelNumber(int level) {
    if (!txtNewLevel) co_return;
    const Ref<SceneObject> number = txtNewLevel->Owner();
    txtNewLevel->text.clear();
    number->SetLocalScale(0);
    Play(kLevelArrival, number);
    // Waits for the first stage of the arrival alone, 0.15 seconds; the scramble begins while the
    // number is still settling back.
    co_await RealSeconds(kLevelArrival.first.duration);

    // Level 5 scrambles up to 99, level 40 up to 120. The factor is a double, so the product
    // cannot overflow an int.
    const int scrambleEnd = std::max(RoundToInt(3.0 * level), 99);
    for (float elapsed = 0; elapsed < kScrambleTime;) {
        elapsed += Time::RealDelta();
        txtNewLevel->text = Numbered("HUD_LEVEL", Random().Int(level, scrambleEnd));
        if (sparkleSound && Random().Chance(kScrambleKnockChance)) {
            Play(fx::Cue{kLevelKnockGain * impactVolume}, audioSource, impactSound);
        }
        co_await RealSeconds(kScrambleStep);
    }

    txtNewLevel->text = Numbered("HUD_LEVEL", level);
    Start(ShakeCanvas());
    SafeVibrate();
    PlayOneShotSafe(impactSound, kLevelKnockGain * impactVolume);
    PlaySparkleSound();
    // Must come before the two effects below, since it would cancel them as well. It ends what is
    // left of the arrival, which would otherwise compete with the settling for the scale.
    Tween::CancelAll(number);
    Play(kLevelSettling, number);
    fx::Twirl(number, 0.3f);
}

Routine LevelUpPanel::CountUpCoinBonus(int bonus) {
    return Play(fx::CountUp{.duration = 1.5f}, txtCoinBonus, 0, bonus,
                [](int coins) { return BonusLine("LEVEL_UP_COIN_BONUS", fx::kFigureColor, std::to_string(coins)); });
}

Routine LevelUpPanel::CountUpXPBonus(float percent) {
    // The routine outlives this call, so percent is captured by value. One decimal shows while
    // counting and a rounded whole number at the end: 7.2 reads 3.6% halfway and finishes as 7%.
    return fx::Animate(fx::ObjectOf(txtXPBonus), 1.2f, [this, percent](float t) {
        const std::string amount =
            t < 1 ? fmt::format("{:.1f}%", percent * SmoothStep(t)) : fmt::format("{}%", std::lround(percent));
        txtXPBonus->text = BonusLine("LEVEL_UP_XP_BONUS", kXpColor, amount);
    });
}

Routine LevelUpPanel::SpawnFlyingCoins(int totalCoins) {
    if (!CanFlyCoins()) co_return;
    Destroy(chestBurstInstance);
    co_await FlyCoins(kCoinFlight, CoinsFor(totalCoins, kFlyingCoinWorth));
    // Goes past PlaySparkleSafe, so a recent sparkle cannot suppress the one that ends the flight.
    PlayOneShotSafe(sparkleSound, 0.4f);
}

void LevelUpPanel::OnCoinLanded() { PlayOneShotSafe(impactSound, 0.2f); }

Routine LevelUpPanel::ChangeChestToFilled() {
    co_await RealSeconds(chestChangeDelay);
    // Tested after the delay rather than before it, because the chest may have changed in the
    // meantime.
    if (!CanFillChest()) co_return;
    co_await SwapChest(0.12f);
    if (!enableChestFullImpact) co_return;
    PunchFullChest();
    co_await DismissChest();
}

// Needs chestImage to be present, as it is dereferenced without a test.
void LevelUpPanel::PunchFullChest() {
    SceneObject* chest = &chestImage->Owner();
    // An earlier effect may have stopped at any size; ending it and resetting the scale gives the
    // punch a known start.
    Tween::CancelAll(chest);
    chest->SetLocalScale(1);
    Start(ShakeCanvas());
    SafeVibrate();
    chestFullSound ? PlayOneShotSafe(chestFullSound, chestFullSoundVolume) : PlaySparkleSound();
    chestBurstInstance = fx::SpawnUIParticleEffect(chestFullBurstParticlePrefab, chest);
    Play(fx::Punch{{chestFullPunchScale, chestFullPunchTime, Ease::OutBack}, {1, 0.14f, Ease::OutElastic}}, chest);
    fx::Twirl(chest, chestFullSpinTime, chestFullSpin);
    Tween::Fade(chest, 0.85f, 0.06f).InRealTime().PingPong(1);
}

Routine LevelUpPanel::ShowFireworks() {
    std::vector<fx::Burst> bursts;
    // A count of zero or less leaves the list empty.
    for (int i = 0; i < fireworkBursts && i < std::ssize(kBurstCenters); ++i) {
        bursts.push_back({kBurstCenters[i], fx::kPartyColors[i]});
    }
    return Play(kFireworks, this, panelRoot, bursts, kFireworksLinger, [this] { PlaySparkleSound(); });
}

}  // namespace busline
