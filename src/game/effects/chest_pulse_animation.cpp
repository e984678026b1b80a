/*
 * Keeps an interface element breathing through a chain of tweens, each half starting the next when
 * it ends. The breath handle holds the current half, so stopping or pausing acts on that one.
 * Pops, bounces and shakes first call Interrupt, then run the function it returned to take the
 * breathing up again.
 */
#include "game/effects/chest_pulse_animation.h"

#include "engine/core/core.h"

namespace busline {
namespace {

constexpr float kLeastSwing = 0.05f;
constexpr float kShortestPulse = 0.1f;
constexpr float kShakeSwings = 4;

}  // namespace

void ChestPulseAnimation::OnCreate() {
    // Swapped limits are mended from the upper one: 1.2 and 1.05 become 1.0 and 1.05.
    if (minScale > maxScale) minScale = maxScale - kLeastSwing;
    pulseDuration = std::max(pulseDuration, kShortestPulse);
    // Read before any tween runs, since each later scale is a multiple of it.
    restScale = Owner().LocalScale();
    rect = Owner().Get<RectTransform>();
    if (rect) return;
    Log::Error("[ChestPulseAnimation] {} has no UI rectangle.", Owner().Name());
    SetEnabled(false);
}

void ChestPulseAnimation::OnEnable() {
    if (!playOnStart) return;
    if (randomStartDelay <= 0) return StartPulse();
    After(Random().Range(0, randomStartDelay), [this] { StartPulse(); });
}

void ChestPulseAnimation::OnDisable() {
    // A start still waiting out its random delay must not fire on a disabled component.
    CancelTimers();
    StopPulse(true);
}

void ChestPulseAnimation::StartPulse() {
    // The exchange makes a second call do nothing, so two chains never run at once.
    if (rect && !std::exchange(isAnimating, true)) PulseOut();
}

void ChestPulseAnimation::StopPulse(bool resetScale) {
    isAnimating = false;
    breath.Cancel();
    if (resetScale && rect) Owner().SetLocalScale(restScale);
}

void ChestPulseAnimation::Breathe(float scale, void (ChestPulseAnimation::*next)()) {
    breath = Timed(Tween::Scale(&Owner(), restScale * scale, pulseDuration / 2), easeType);
    breath.Then(std::bind_front(next, this));
}

void ChestPulseAnimation::EndBreath() { loopAnimation ? PulseOut() : StopPulse(true); }

std::function<void()> ChestPulseAnimation::Interrupt() {
    const bool wasBreathing = isAnimating;
    StopPulse(false);
    return [self = Ref<ChestPulseAnimation>(this), wasBreathing] {
        // The effect may outlast this component, hence the Ref and the check before restarting.
        // Breathing that was already stopped stays stopped.
        if (wasBreathing && self && self->IsActiveAndEnabled()) self->StartPulse();
    };
}

void ChestPulseAnimation::PlayPopAnimation(float popScale, float duration) {
    if (!rect) return;
    // A pop of 0.5 seconds swells for 0.2 and settles for 0.3.
    const float swell = 0.4f * duration;
    const auto resume = Interrupt();
    Timed(Tween::Scale(&Owner(), restScale * popScale, swell), Ease::OutBack);
    Timed(Tween::Scale(&Owner(), restScale, duration - swell), Ease::OutElastic).After(swell).Then(resume);
}

void ChestPulseAnimation::PlayBounceAnimation(float bounceHeight, float duration) {
    if (!rect) return;
    const Vec2 place = rect->AnchoredPosition();
    const float half = duration / 2;
    Timed(Tween::Move(&Owner(), place - Vec2{0, bounceHeight}, half), Ease::OutQuad);
    // Interrupt runs here, while the chain is being built, so breathing stops at the start of the
    // bounce; only the function it returns waits for the end.
    Timed(Tween::Move(&Owner(), place, half), Ease::OutBounce).After(half).Then(Interrupt());
}

void ChestPulseAnimation::PlayShakeAnimation(float intensity, float duration) {
    if (!rect) return;
    const auto shake = [shaken = rect, place = rect->AnchoredPosition(), intensity](float t) {
        // The factor 1 - t fades the swings and ends them exactly at the starting place. At an
        // intensity of 10, the first peak, near t = 1/16, is about 9.4.
        shaken->SetAnchoredPosition(place + Vec2{(1 - t) * std::sin(kShakeSwings * 2 * kPi * t) * intensity, 0});
    };
    Timed(Tween::Value(&Owner(), 0, 1, duration, shake), Ease::Linear).Then(Interrupt());
}

}  // namespace busline
