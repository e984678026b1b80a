#pragma once

#include "engine/core/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace busline {

/// Moves a drawn hand as the player's should.
class TutorialHandAnimator : public UiComponent {
public:
    enum class AnimationType { Tap, Hold, Swipe, TiltPhone };

    AnimationType animationType = AnimationType::Tap;
    float animationSpeed = 2;
    float moveDistance = 30;  ///< Canvas units.
    float scaleAmount = 0.15f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Place(Vec2 offset, float scale) const;

    Vec2 restPosition{0};
    Vec3 restScale{1};
    float time = 0;
};

/// Fades the `CanvasGroup` on its object while that is locked, so that the control in turn stands out.
class DimWhileLocked : public Component {
public:
    float lockedAlpha = 0.35f;
    float fadeSpeed = 3;  ///< Alpha a second.

private:
    void OnCreate() override { group = Owner().GetOrAdd<CanvasGroup>(); }
    void OnFrame() override;

    Ref<CanvasGroup> group;
};

/// Gives the tutorial's labels the font of the current language.
class TutorialFontSwitcher : public Component {
public:
    std::vector<Ref<Label>> tutorialTexts;
    std::vector<Ref<Label>> alwaysEnglishTexts;

    void Apply() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ApplyNextFrame();
};

}  // namespace busline
