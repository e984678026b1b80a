/*
 * Runs the coin part of a reward card. FlyCoins resets the counters, shows the empty chest and
 * launches coins at intervals, each flying in a routine of its own. The landings are counted, and
 * the one that completes the count starts the derived card's ChangeChestToFilled, which can build
 * on SwapChest and DismissChest. SetUpCard has to run before the first shake, because it records
 * the rest position that the shake is given.
 */
#include "game/effects/reward_panel.h"

#include "engine/core/clock.h"

namespace busline {
namespace {

constexpr int kFewestCoins = 5;
constexpr Vec2 kCoinScatter{30, 20};
constexpr float kCoinFadeFrom = 0.7f;
constexpr fx::PopIn kChestArrival{.scale = {{1, 0.3f, Ease::OutBack}}, .fadeTime = 0.2f};
constexpr fx::PopOut kChestLeaving{.scaleTime = 0.3f, .fadeTime = 0.25f};

}  // namespace

void RewardPanel::SetUpCard() {
    SetActive(panelRoot, false);
    if (cardRect) cardOriginalPos = cardRect->AnchoredPosition();
}

Routine RewardPanel::ShakeCanvas() {
    return Play(fx::Shake{impactShakeDuration, impactShakeStrength}, cardRect, cardOriginalPos);
}

int RewardPanel::CoinsFor(int amount, int worth) const {
    // With 15 coins at most and a worth of 10, an amount of 20 gives 5 coins, 120 gives 12 and 500
    // gives 15. The cap is applied last, so it wins even when it is below five. `worth` must not
    // be zero.
    return std::min(coinsToSpawn, std::max(kFewestCoins, amount / worth));
}

Routine RewardPanel::FlyCoins(fx::CoinFlight flight, int count) {
    if (!CanFlyCoins()) co_return;
    coinsReachedTarget = 0;
    totalCoinsToSpawn = count;
    if (chestImage && emptyChestSprite) {
        // The chest of an earlier flight may still be about to leave.
        chestFilling.Stop();
        Tween::CancelAll(&chestImage->Owner());
        chestImage->Owner().SetLocalRotation(kNoRotation);
        chestImage->sprite = emptyChestSprite;
        Play(kChestArrival, &chestImage->Owner());
        OnChestShown();
    }
    for (int i = 0; i < count; ++i) {
        LaunchCoin(flight);
        OnCoinLeft();
        co_await RealSeconds(coinSpawnInterval);
    }
}

void RewardPanel::LaunchCoin(const fx::CoinFlight& flight) {
    const Vec2 start = coinSpawnPoint->AnchoredPosition() + fx::Spread(kCoinScatter);
    const Vec2 end = coinTargetCorner->AnchoredPosition();
    // A quadratic curve passes halfway between this control point and the straight line, so a lift
    // of 100 raises the coin's path by 50 at its middle.
    const Vec2 mid = (start + end) / 2.0f + Vec2{fx::Spread(flight.sway), flight.lift.Draw()};
    // Not awaited, so flights overlap: at 0.08 seconds apart and 0.6 seconds each, several coins
    // are in the air together.
    Start(AnimateCoinAlongCurve(flight, Instantiate(coinPrefab, panelRoot), start, mid, end));
}

Routine RewardPanel::AnimateCoinAlongCurve(fx::CoinFlight flight, Ref<SceneObject> coin, Vec2 start, Vec2 mid,
                                           Vec2 end) {
    co_await fx::Animate(coin, coinFlyDuration + fx::Spread(flight.timeSpread), [&](float t) {
        RectOf(*coin).SetAnchoredPosition(QuadraticBezier(start, mid, end, flight.isSmoothed ? SmoothStep(t) : t));
        fx::Spin(*coin, Lerp(flight.spin.min, flight.spin.max, t) * Time::RealDelta());
        coin->SetLocalScale(Lerp(1, flight.endScale, t));
        // Fading starts at 0.7 of the flight; at 0.85 the coin is half transparent.
        fx::SetAlpha(coin, 1 - InverseLerp(kCoinFadeFrom, 1, t));
    });
    OnCoinLanded();
    if (++coinsReachedTarget == totalCoinsToSpawn) Restart(chestFilling, ChangeChestToFilled());
    Destroy(coin);
}

// The picture changes while the chest is fully transparent, so the swap itself is not seen. Check
// CanFillChest first, as the image is used here without a test.
Routine RewardPanel::SwapChest(float fadeTime) {
    const Ref<SceneObject> chest = chestImage->Owner();
    co_await fx::Animate(chest, fadeTime, [&](float t) { fx::SetAlpha(chest, 1 - t); });
    chestImage->sprite = filledChestSprite;
    co_await fx::Animate(chest, fadeTime, [&](float t) { fx::SetAlpha(chest, t); });
}

Routine RewardPanel::DismissChest() {
    co_await RealSeconds(chestDeactivateDelay);
    Play(kChestLeaving, fx::ObjectOf(chestImage));
}

}  // namespace busline
