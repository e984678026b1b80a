/*
 * Answers presses and clicks with changes of scale, colour or outline, or with a delayed event.
 * The visual effects remember the object's scale in `OnCreate` and work from that value, so
 * repeated presses do not add up. A new press or release replaces the animation still under way.
 */
#include "game/menus/widgets/press_effects.h"

#include "game/effects/motion.h"

namespace busline {
namespace {

constexpr float kPopTime = 0.08f;
constexpr float kSinkTime = 0.12f;

}  // namespace

void UIPressScale::StartTween(Vec3 target, float duration, const Curve& curve) {
    // After `OnDisable` has restored the scale, a late release or exit must not start a routine.
    if (!IsActiveAndEnabled()) return;
    Restart(tween, fx::Animate(Owner(), duration, [this, start = Owner().LocalScale(), target, curve](float t) {
                // Starting from the current scale lets a release halfway through a press turn back
                // without a jump. The curve may overshoot, but the last step sets the exact target
                // even if the curve does not end at 1.
                Owner().SetLocalScale(t < 1 ? LerpUnclamped(start, target, curve.Evaluate(t)) : target);
            }));
}

void UIButtonToggleVisual::OnCreate() {
    if (!target) target = Owner().Get<Image>();
    baseScale = Owner().LocalScale();
    ApplyVisual();
}

void UIButtonToggleVisual::OnPointerClick(const PointerEvent&) {
    isOn = !isOn;
    ApplyVisual();
    // Stops a pop still waiting from an earlier click, which would otherwise cut the new one
    // short.
    StopAllRoutines();
    Start(AnimateScale());
}

void UIButtonToggleVisual::ApplyVisual() const {
    if (target) target->color = isOn ? onColor : offColor;
}

Routine UIButtonToggleVisual::AnimateScale() const {
    Owner().SetLocalScale(baseScale * pressedScale);
    co_await RealSeconds(kPopTime);
    Owner().SetLocalScale(baseScale);
}

void UIButtonOutlineAnimator::OnCreate() {
    originalScale = Owner().LocalScale();
    if (!outline) outline = Owner().Get<Outline>();
    // Keeps the full colour and hides the outline in one step. The stored alpha is what a press
    // later fades to.
    if (outline) originalColor = std::exchange(outline->color, outline->color.WithAlpha(0));
}

void UIButtonOutlineAnimator::OnPointerDown(const PointerEvent&) {
    Animate(originalScale * pressScale, Ease::OutQuad, 0, originalColor.a);
}

void UIButtonOutlineAnimator::ResetEffects() {
    // Fades from the present alpha, so that a release during the fade-in does not flash. A pointer
    // that leaves without a press fades from 0 to 0.
    Animate(originalScale, Ease::OutBack, outline ? outline->color.a : 0, 0);
}

void UIButtonOutlineAnimator::Animate(Vec3 scale, Ease ease, float fromAlpha, float toAlpha) {
    // Both old tweens must go first, or they would go on writing the same scale and alpha as the
    // new ones.
    scaleTween.Cancel();
    alphaTween.Cancel();
    scaleTween = Tween::Scale(&Owner(), scale, kSinkTime).With(ease);
    alphaTween = Tween::Value(&Owner(), fromAlpha, toAlpha, fadeDuration, [rim = outline](float alpha) {
        if (rim) rim->color.a = alpha;
    });
}

void DelayedButtonClick::LogNotice(std::string_view notice) const {
    Log::Info("[DelayedButtonClick] {}: {}", notice, Owner().Name());
}

void DelayedButtonClick::HandleClick() {
    const char* running = BoolText(click.IsRunning());
    const char* active = BoolText(Owner().IsActive());
    Log::Info("[DelayedButtonClick] Click on {}: _isRunning={}, active={}, timeScale={}, listeners={}", Owner().Name(),
              running, active, Time::Scale(), onDelayedClick.HandlerCount());
    // With a delay of 0.25 seconds, a second click after 0.1 is dropped, not queued.
    if (click.IsRunning() || !Owner().IsActive()) {
        return Log::Warning("[DelayedButtonClick] Click blocked! _isRunning={}, active={}", running, active);
    }
    click = Start(ClickRoutine());
}

Routine DelayedButtonClick::ClickRoutine() const {
    Log::Info("[DelayedButtonClick] Waiting {}s, useUnscaledTime={}", delay, BoolText(useUnscaledTime));
    // Real seconds go on while the time scale is 0, so the click still gets through in a paused
    // game; scaled seconds would wait.
    co_await (useUnscaledTime ? RealSeconds(delay) : Seconds(delay));
    onDelayedClick.Raise();
    Log::Info("[DelayedButtonClick] Click routine finished");
}

}  // namespace busline
