#pragma once

#include "engine/core/curve.h"
#include "engine/ui/image.h"
#include "game/effects/sound.h"

namespace busline {

/// Presents reward cards each time its object is switched on, until the player claims them. It grants nothing.
/// Any of its references may be empty.
class RewardCardsAnimator : public Component {
public:
    std::vector<Ref<RectTransform>> cards;  ///< Each lands where it stands at creation.
    float perCardDelay = 0.12f;
    float travelTime = 0.45f;
    float impactTime = 0.08f;
    float offscreenYOffset = 900;
    Curve moveCurve = Curve::EaseInOut();
    float punchScale = 1.08f;
    float punchRotate = 6;  ///< Degrees.
    Ref<Graphic> screenFlash;
    ObjectTemplate cardImpactParticlePrefab;
    bool enableCardParticles = true;
    Ref<AudioSource> sfx;
    ClipPtr whoosh;
    ClipPtr hit;

    Ref<Image> congratsImage;
    float congratsFadeDuration = 0.3f;  ///< Also from the claim to the close.
    Ease congratsEaseType = Ease::OutBack;

    Ref<SceneObject> claimButton;
    float buttonDelayAfterCards = 0.3f;
    float buttonAnimDuration = 0.6f;
    Ease buttonEaseType = Ease::OutBack;

    Ref<AudioSource> panelMusicSource;
    ClipPtr panelBackgroundMusic;
    float panelMusicVolume = 1;
    Ref<AudioSource> menuMusicSource;
    float menuReducedVolume = 0.25f;
    float musicFadeDuration = 0.5f;

    /// From the beginning.
    void Play() { Restart(sequenceCoroutine, Sequence()); }
    void OnClaimButtonClicked();
    /// Turns the menu's music down and loops the panel's, both at once.
    void DuckMenuMusic();
    /// Also stops the presentation. The music comes all the way back even if the panel goes meanwhile.
    void RestoreMenuMusic();

private:
    struct Target {
        Vec2 position{0};
        Vec3 angles{0};
        Vec3 scale{1};
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { RestoreMenuMusic(); }

    void CacheTargets();
    Routine Sequence();
    Routine ShowCongratsIntro();
    void LiftCard(size_t index);
    Routine FlyIn(size_t index);
    Routine Punch(size_t index);
    void Flash();
    void ShowClaimButton();
    Routine ClosePanel();

    Routine DuckMenuMusicCoroutine();
    void FadeMenuMusicDown();
    bool CanStartPanelMusic() const { return panelMusicSource && panelBackgroundMusic && !panelMusicPlaying; }
    void FadePanelMusicIn(bool loops);

    std::vector<Target> targets;
    RoutineHandle sequenceCoroutine;
    fx::MusicMemory menuMusicBefore;
    Tween menuMusicFade;
    Tween panelMusicFade;
    bool menuDucked = false;
    bool panelMusicPlaying = false;
};

}  // namespace busline
