#pragma once

#include "engine/core/core.h"
#include "engine/core/curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

// How a control answers to a finger. Each works on its own object.
namespace busline {

/// Swells while it is pressed, in real time.
class UIPressScale : public Component, public PointerHandler {
public:
    float pressedScale = 1.15f;
    float tweenIn = 0.08f;  ///< Seconds.
    float tweenOut = 0.12f;
    Curve easeIn = Curve::EaseInOut();
    Curve easeOut = Curve::EaseInOut();

private:
    void OnCreate() override { baseScale = Owner().LocalScale(); }
    /// A click that closes the panel ends the way back before it has begun.
    void OnDisable() override { Owner().SetLocalScale(baseScale); }
    void OnPointerDown(const PointerEvent&) override { StartTween(baseScale * pressedScale, tweenIn, easeIn); }
    void OnPointerUp(const PointerEvent&) override { StartTween(baseScale, tweenOut, easeOut); }
    void OnPointerExit(const PointerEvent&) override { StartTween(baseScale, tweenOut, easeOut); }
    void StartTween(Vec3 target, float duration, const Curve& curve);

    Vec3 baseScale{1};
    RoutineHandle tween;
};

/// Flips between two colours with a pop at every click. The state is its own.
class UIButtonToggleVisual : public Component, public PointerHandler {
public:
    Ref<Image> target;  ///< Its own image when empty.
    Color onColor{0.2f, 0.9f, 0.3f, 1};
    Color offColor = Grey(0.7f);
    float pressedScale = 1.1f;
    bool isOn = false;

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void ApplyVisual() const;
    Routine AnimateScale() const;

    Vec3 baseScale{1};
};

/// Sinks a little and shows its outline while it is pressed.
class UIButtonOutlineAnimator : public Component, public PointerHandler {
public:
    Ref<Outline> outline;        ///< Its own when empty.
    float fadeDuration = 0.25f;  ///< Seconds.
    float pressScale = 0.97f;

private:
    void OnCreate() override;
    void OnEnable() override { Owner().SetLocalScale(originalScale); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ResetEffects(); }
    void OnPointerExit(const PointerEvent&) override { ResetEffects(); }
    void ResetEffects();
    void Animate(Vec3 scale, Ease ease, float fromAlpha, float toAlpha);

    Vec3 originalScale{1};
    Color originalColor;
    Tween scaleTween;
    Tween alphaTween;
};

/// Passes a click on after a delay, and takes no other meanwhile. Disabling it drops the click.
class DelayedButtonClick : public Component {
public:
    float delay = 0.25f;  ///< Seconds.
    bool useUnscaledTime = true;

    Event<> onDelayedClick;

    void HandleClick();

private:
    void OnCreate() override { LogNotice("Created"); }
    void OnEnable() override { LogNotice("Enabled"); }
    void OnDisable() override { LogNotice("Disabled"); }
    void OnDestroy() override { LogNotice("Destroyed"); }
    void LogNotice(std::string_view notice) const;
    Routine ClickRoutine() const;

    RoutineHandle click;
};

}  // namespace busline
