#pragma once

#include "engine/core/core.h"
#include "game/effects/fireworks.h"
#include "game/effects/rain/coin_rain_effect.h"
#include "game/effects/reward_panel.h"
#include "game/effects/stars.h"
#include "game/effects/text.h"

namespace busline {

class DoubleCoinsOffer;

/// What the end of any drive shows: a logo, five lines of figures, stars, a celebration and the ad offer. Each kind of
/// drive gives its own numbers as a `Style`, and plays the steps in its own order.
class ResultPanel : public RewardPanel {
public:
    static constexpr int kMostStars = 5;

    Ref<Label> txtStartPoint;
    Ref<Label> txtEndPoint;
    Ref<Label> txtEarnedCoins;
    Ref<Label> txtTime;
    Ref<Label> txtTotalXP;
    Ref<SceneObject> missionCompleteLogo;
    fx::StarRow starImages = fx::StarRow(kMostStars);
    SpritePtr starOn;
    SpritePtr starOff;
    Ref<Button> btnCloseX;
    Ref<SceneObject> wachadpopup;  ///< The prompt that comes with the ad offer.

    Ref<AudioSource> uiAudioSource;
    ClipPtr winnerClip;
    ClipPtr coinSound;
    ClipPtr starSound;
    bool vibrateOnImpact = true;

    float celebrationDuration = 2;  ///< How long the fireworks stay after their last burst.
    Ref<CoinRainEffect> coinRainEffect;
    bool enableCoinRain = true;

    /// The action of both buttons. It acts once for each showing.
    virtual void Close() = 0;
    /// Counts the coin line on to the amount that an ad has raised it to.
    void UpdateCoinsDisplay(int newCoinAmount, const std::string& extraText);
    void SafeVibrate();

protected:
    struct Style {
        std::string_view logName;
        float logoHeight = 0;  ///< The logo drops from so far above its place.
        fx::FlyIn logo;
        fx::FlyIn line;
        float lineDelay = 0;  ///< Seconds before each line flies in,
        float linePause = 0;  ///< and after its text has begun.
        fx::CountUp count;
        fx::Cue tick;
        fx::Fireworks fireworks;
        std::array<fx::Burst, 4> bursts;
        fx::PopIn continueButton;
    };

    struct Figures {
        std::string startName;
        std::string endName;
        float durationSeconds = 0;
        int coins = 0;
        int xp = 0;
    };

    /// The chest's little hop when it has filled.
    static constexpr fx::Punch kChestHop{{1.05f, 0.1f, Ease::OutQuad}, {1, 0.1f, Ease::InQuad}};

    explicit ResultPanel(const Style& style) : style(style) {}

    /// For `OnCreate`: hides everything and binds both buttons.
    void SetUpPanel();
    /// Shows the panel, empty, with the winner sound.
    void Open();
    Routine ImpactAnimateLogo();
    /// Flies in each line that is present, typing or counting its figure.
    Routine RevealLines(Figures figures);
    /// Shows the row unlit, ready for an `fx::StarReveal`.
    Routine ShowEmptyStars();
    Routine ShowCelebrationEffect();
    bool HasCoinRain() const { return enableCoinRain && coinRainEffect; }
    void PopInContinueButton();
    Routine WaitForClose();
    /// Pays the offer's coins unless an ad has, and reports what was paid and the distance to the server.
    static void SettleUp(DoubleCoinsOffer* offer, int distanceKm);

    /// For the winner, impact and bonus sounds: by default on `uiAudioSource`.
    virtual void PlaySfx(const ClipPtr& clip, const fx::Cue& cue) { Play(cue, uiAudioSource, clip); }

    bool closed = false;

private:
    /// Calls `FlyCoins` with as many as the amount deserves.
    virtual Routine SpawnFlyingCoins(int totalCoins) = 0;

    void OnCoinLeft() override;
    void Reset();
    void HideStarsInstant() { fx::ResetStars(starImages, starOff, false); }
    void PlayWinnerSound() { PlaySfx(winnerClip, {}); }
    void Land();
    Routine ImpactAnimateElement(Ref<Label> line, Vec2 flyFromOffset, fx::Action write);
    Routine CountUpLettraWithSound(int from, int to, float duration, std::string bonusText);

    Style style;
    int shownCoins = 0;
    RoutineHandle coinCount;
};

}  // namespace busline
