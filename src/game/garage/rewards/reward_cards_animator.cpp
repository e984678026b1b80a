/*
 * Drops a row of reward cards into place one after another, then offers the claim button, with the
 * menu's music turned down meanwhile. Creation records where each card rests; enabling starts the
 * music routine and the card sequence independently of each other. Claiming restores the music and
 * switches the object off after a short delay. The flags menuDucked and panelMusicPlaying record
 * what has to be undone, so restoring twice is harmless.
 */
#include "game/garage/rewards/reward_cards_animator.h"

#include "engine/core/log.h"
#include "game/effects/particles.h"

namespace busline {
namespace {

constexpr float kFallingScale = 0.92f;
constexpr float kCongratsStartScale = 0.5f;
constexpr float kCongratsEndScale = 1.5f;
constexpr float kFlashAlpha = 0.25f;
constexpr fx::Cue kWhooshCue{0.9f};

}  // namespace

void RewardCardsAnimator::OnCreate() {
    // Has to happen before the first presentation, because LiftCard moves the cards and their
    // resting places could not be read afterwards.
    CacheTargets();
    SetActive(congratsImage, false);
}

void RewardCardsAnimator::OnEnable() {
    SetActive(claimButton, false);
    Start(DuckMenuMusicCoroutine());
    Play();
}

void RewardCardsAnimator::CacheTargets() {
    // Empty references go first, so that a card and its target share one index from here on.
    // Changing the list of cards later would break that pairing.
    std::erase_if(cards, [](const auto& card) { return !card; });
    for (const auto& card : cards) {
        targets.push_back({card->AnchoredPosition(), card->Owner().LocalEuler(), card->Owner().LocalScale()});
    }
}

Routine RewardCardsAnimator::Sequence() {
    if (cards.empty()) co_return;
    for (const auto& card : cards) SetActive(card, false);
    co_await ShowCongratsIntro();
    co_await RealSeconds(0.2f);
    for (size_t i = 0; i < cards.size(); ++i) LiftCard(i);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Started without waiting for it, so flights overlap: by default a card leaves every 0.12
        // seconds and travels for 0.45.
        Start(FlyIn(i));
        co_await RealSeconds(perCardDelay);
    }
    // Counted from one perCardDelay after the last card set off. With three cards and the
    // defaults, the last punch ends at 0.77 seconds and the button appears at 1.19.
    co_await RealSeconds(travelTime + impactTime + buttonDelayAfterCards);
    ShowClaimButton();
}

Routine RewardCardsAnimator::ShowCongratsIntro() {
    const Ref<SceneObject> congrats = fx::ObjectOf(congratsImage);
    if (!congrats) co_return;
    // Ends tweens left from an earlier presentation, such as the pulse started below.
    Tween::CancelAll(congrats);
    fx::Play(fx::PopIn{{{1, congratsFadeDuration, congratsEaseType}}, congratsFadeDuration, Ease::OutQuad}, congrats);
    congrats->SetLocalScale(kCongratsStartScale);
    co_await RealSeconds(congratsFadeDuration);
    fx::Play(fx::Pulse{}, congrats);
}

// Leaves the card above its place, slightly small and without its roll. FlyIn restores the
// position, and the end of Punch restores the scale and all angles.
void RewardCardsAnimator::LiftCard(size_t index) {
    const Target& target = targets[index];
    SceneObject& card = cards[index]->Owner();
    card.SetActive(true);
    cards[index]->SetAnchoredPosition(target.position + Vec2{0, offscreenYOffset});
    card.SetLocalScale(target.scale * kFallingScale);
    card.SetLocalEuler({target.angles.x, target.angles.y, 0});
    card.SetAsLastSibling();
}

Routine RewardCardsAnimator::FlyIn(size_t index) {
    const Ref<RectTransform> card = cards[index];
    const Vec2 place = targets[index].position;
    fx::Play(kWhooshCue, sfx, whoosh);
    // The curve gives the share of the way covered: at 0.5, a card with the default offset is
    // still 450 units above its place.
    co_await fx::Animate(card->Owner(), travelTime, [&](float t) {
        card->SetAnchoredPosition(place + Vec2{0, offscreenYOffset * (1 - moveCurve.Evaluate(t))});
    });
    // Lands the card exactly, even with a curve that does not end at 1.
    card->SetAnchoredPosition(place);
    fx::Play(fx::Cue{}, sfx, hit);
    if (screenFlash) Flash();
    if (enableCardParticles) fx::SpawnUIParticleEffect(cardImpactParticlePrefab, &card->Owner(), fx::Emission::Once);
    co_await Punch(index);
}

Routine RewardCardsAnimator::Punch(size_t index) {
    const Ref<SceneObject> card = cards[index]->Owner();
    const float tilt = index % 2 == 0 ? -punchRotate : punchRotate;
    // Everything is captured by value because the animation runs on after this function has
    // returned.
    return fx::Animate(card, impactTime, [card, tilt, peak = punchScale, target = targets[index]](float t) {
        // Rises to 1 at half time and falls back to 0. With the default peak of 1.08 the scale is
        // 1.04 at a quarter, 1.08 in the middle and the recorded one at the end.
        const float strength = PingPong(2 * t, 1);
        card->SetLocalScale(target.scale * Lerp(1, peak, strength));
        card->SetLocalRotation(Euler(target.angles) * Euler(0, 0, tilt * strength));
    });
}

void RewardCardsAnimator::Flash() {
    const Ref<SceneObject> flash = screenFlash->Owner();
    // A flash lasts 0.21 seconds, longer than the default gap between cards, so the previous one
    // is often still fading when the next card lands.
    Tween::CancelAll(flash);
    flash->SetActive(true);
    fx::SetAlpha(flash, 0);
    Tween::Fade(flash, kFlashAlpha, 0.03f).InRealTime();
    Tween::Fade(flash, 0, 0.15f).After(0.06f).InRealTime();
}

void RewardCardsAnimator::ShowClaimButton() {
    if (!claimButton) return;
    claimButton->SetActive(true);
    claimButton->SetLocalScale(0);
    fx::Play(fx::Punch{{1, buttonAnimDuration, buttonEaseType}}, claimButton);
}

void RewardCardsAnimator::OnClaimButtonClicked() {
    Tween::CancelAll(fx::ObjectOf(congratsImage));
    fx::Play(fx::PopOut{congratsFadeDuration, congratsFadeDuration, Ease::InQuad, kCongratsEndScale},
             fx::ObjectOf(congratsImage));
    // Has to precede ClosePanel, because it stops all routines of this component and would stop
    // the closing too.
    RestoreMenuMusic();
    Start(ClosePanel());
}

Routine RewardCardsAnimator::ClosePanel() {
    co_await RealSeconds(congratsFadeDuration);
    Owner().SetActive(false);
}

// Works in turn: the panel's music starts only after the menu's fade has finished, and plays once.
// DuckMenuMusic starts both together and loops.
Routine RewardCardsAnimator::DuckMenuMusicCoroutine() {
    Log::Info("[RewardCards] Starting music duck...");
    if (menuMusicSource && !menuDucked) {
        FadeMenuMusicDown();
        Log::Info("[RewardCards] Menu music volume before: {}", menuMusicBefore.volume);
        co_await menuMusicFade;
        Log::Info("[RewardCards] Menu music volume after: {}", menuMusicSource->volume);
    }
    if (CanStartPanelMusic()) {
        Log::Info("[RewardCards] Starting panel music...");
        FadePanelMusicIn(false);
        co_await panelMusicFade;
        Log::Info("[RewardCards] Panel music playing. Volume: {}", panelMusicSource->volume);
    }
}

void RewardCardsAnimator::DuckMenuMusic() {
    if (!menuMusicSource || menuDucked) return;
    FadeMenuMusicDown();
    if (CanStartPanelMusic()) FadePanelMusicIn(true);
}

void RewardCardsAnimator::FadeMenuMusicDown() {
    // On its way back up the music is not yet at the volume to return to.
    if (!menuMusicFade.IsRunning()) menuMusicBefore = fx::MusicMemory::Of(*menuMusicSource);
    menuMusicFade.Cancel();
    menuMusicFade = fx::FadeVolume(menuMusicSource, menuMusicBefore.Ducked(menuReducedVolume), musicFadeDuration);
    menuDucked = true;
}

void RewardCardsAnimator::FadePanelMusicIn(bool loops) {
    panelMusicSource->clip = panelBackgroundMusic;
    panelMusicSource->loop = loops;
    // Starts silent, so that the fade below brings the music in without a jump.
    panelMusicSource->volume = 0;
    panelMusicSource->Play();
    panelMusicFade = fx::FadeVolume(panelMusicSource, panelMusicVolume, musicFadeDuration);
    panelMusicPlaying = true;
}

void RewardCardsAnimator::RestoreMenuMusic() {
    if (!menuDucked && !panelMusicPlaying) return;
    Log::Info("[RewardCards] Restoring menu music...");
    // Ends the duck routine as well, which could otherwise start the panel's music after this
    // point.
    StopAllRoutines();
    // The flag is cleared even if the source has gone. After a claim, the call from OnDisable
    // therefore finds nothing left to do.
    if (std::exchange(panelMusicPlaying, false) && panelMusicSource) {
        panelMusicFade.Cancel();
        panelMusicSource->Stop();
        Log::Info("[RewardCards] Panel music stopped");
    }
    if (std::exchange(menuDucked, false) && menuMusicSource) {
        menuMusicFade.Cancel();
        menuMusicFade = fx::FadeVolume(menuMusicSource, menuMusicBefore.volume, musicFadeDuration);
        menuMusicBefore.Revive(*menuMusicSource);
        // Reports the volume being returned to; the fade towards it has only just begun.
        Log::Info("[RewardCards] Menu music restored to volume: {}", menuMusicBefore.volume);
    }
}

}  // namespace busline
