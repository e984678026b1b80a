#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/effects/motion.h"

namespace busline {

namespace fx {

/// How coins arc into the chest.
struct CoinFlight {
    float sway = 50;       ///< The arc's control point strays so far sideways,
    Range lift{50, 100};   ///< and so far above the straight way.
    float timeSpread = 0;  ///< Seconds more or less than the panel's flight time.
    bool isSmoothed = false;
    Range spin{360};  ///< Degrees a second, at the start and at the end.
    float endScale = 0.5f;
};

}  // namespace fx

/// What every card that hands out coins has: it shakes, and coins fly into its chest.
///
/// The component's object stays active; `panelRoot` is a child of it.
class RewardPanel : public Component {
public:
    Ref<SceneObject> panelRoot;
    Ref<RectTransform> cardRect;
    Ref<Button> btnContinue;
    ClipPtr impactSound;
    float impactShakeDuration = 0.15f;
    float impactShakeStrength = 25;  ///< Canvas units.

    ObjectTemplate coinPrefab;
    /// The anchored positions of these two must mean the same under `panelRoot`, where the coins fly.
    Ref<RectTransform> coinSpawnPoint;
    Ref<RectTransform> coinTargetCorner;
    int coinsToSpawn = 15;  ///< The most in one flight.
    float coinSpawnInterval = 0.08f;
    float coinFlyDuration = 0.6f;

    Ref<Image> chestImage;
    SpritePtr emptyChestSprite;
    SpritePtr filledChestSprite;
    float chestChangeDelay = 0.2f;
    float chestDeactivateDelay = 3;  ///< How long the filled chest stays.

protected:
    /// For `OnCreate`: hides the panel and notes where the card rests.
    void SetUpCard();
    Vec2 CardRest() const { return cardOriginalPos; }
    Routine ShakeCanvas();

    /// One coin for every `worth` of the amount, but at least five and at most `coinsToSpawn`.
    int CoinsFor(int amount, int worth) const;
    bool CanFlyCoins() const { return coinPrefab && coinSpawnPoint && coinTargetCorner; }
    /// Pops the empty chest in and sends the coins off. The last to land starts `ChangeChestToFilled`.
    Routine FlyCoins(fx::CoinFlight flight, int count);
    bool CanFillChest() const { return chestImage && filledChestSprite; }
    /// Fades the empty chest out and the filled one in, each over `fadeTime`.
    Routine SwapChest(float fadeTime);
    /// After `chestDeactivateDelay`.
    Routine DismissChest();

private:
    virtual void OnChestShown() {}
    virtual void OnCoinLeft() {}
    virtual void OnCoinLanded() {}
    virtual Routine ChangeChestToFilled() = 0;

    void LaunchCoin(const fx::CoinFlight& flight);
    Routine AnimateCoinAlongCurve(fx::CoinFlight flight, Ref<SceneObject> coin, Vec2 start, Vec2 mid, Vec2 end);

    Vec2 cardOriginalPos{0};
    int coinsReachedTarget = 0;
    int totalCoinsToSpawn = 0;
    RoutineHandle chestFilling;
};

}  // namespace busline
