/*
 * Shows, animates and hides the tutorial overlay. The effects are routines, most of them running
 * beside the step sequence: fades move a group's alpha, a pulse lasts as long as its outline is
 * enabled, and praise rises and vanishes by itself. They hold references that can become empty
 * while they wait, hence the repeated checks. HideOverlayAndContinue comes last and ends the
 * tutorial.
 */
#include "game/effects/motion.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/menus/tutorial/tutorial_polling.h"

namespace busline {
namespace {

constexpr float kOverlayFadeTime = 0.5f;
constexpr float kCompletionShownFor = 3;
constexpr float kFeedbackFadeTime = 2;
constexpr float kFeedbackRise = 100;
constexpr float kThinnestOutline = 3;
constexpr float kOutlinePulseSpeed = 3;  ///< Radians a second.

// A `duration` of 0 skips the loop, so nothing is divided by zero and `to` is set at once. The
// last write also makes the end exact, since the loop stops short of it.
Routine FadeGroup(Ref<CanvasGroup> group, float from, float to, float duration, float (*frameTime)() = Time::Delta) {
    for (float clock = 0; group && clock < duration; clock += frameTime()) {
        group->alpha = Lerp(from, to, clock / duration);
        co_await RealSeconds(kTutorialPoll);
    }
    if (group) group->alpha = to;
}

/// By the frame, not by polls, which would leave the praise of one step hanging over the next.
Routine FadeOutFeedback(Ref<SceneObject> praise) {
    // The resting place is read from where the label stands now, so one run must end before the
    // next begins. The timings allow for this: the fade takes 2 seconds, and at normal game speed
    // the next praise comes at least 1.5 + 0.6 = 2.1 seconds later.
    const Vec2 rest = RectOf(*praise).AnchoredPosition();
    const auto rise = [&](float t) {
        fx::SetAlpha(praise, 1 - t);
        RectOf(*praise).SetAnchoredPosition(rest + Vec2{0, kFeedbackRise * t});
    };
    co_await fx::Animate(praise, kFeedbackFadeTime, rise, false);
    if (!praise) co_return;
    praise->SetActive(false);
    RectOf(*praise).SetAnchoredPosition(rest);
}

Routine PulseOutline(Ref<Outline> outline, float width) {
    // Disabling the outline, as HideAllHighlights does, is what ends the pulse.
    while (outline && outline->IsEnabled()) {
        // Maps the sine from -1..1 to 0..1. A sine of 0 gives 0.5, so with a `width` of 5 the
        // distance is 4 and the alpha 0.75.
        const float swell = (std::sin(kOutlinePulseSpeed * Time::Now()) + 1) / 2;
        outline->distance = Vec2{Lerp(kThinnestOutline, width, swell)};
        outline->color.a = Lerp(0.5f, 1, swell);
        co_await RealSeconds(kTutorialPoll);
    }
}

}  // namespace

void BusTutorialManager::ConfigureOverlayRaycasts() {
    // The panel is tested first, so the work is not marked as done while there is no panel.
    if (!tutorialOverlayPanel || std::exchange(overlayRaycastsConfigured, true)) return;
    for (Graphic* graphic : tutorialOverlayPanel->GetAllInChildren<Graphic>(Inactive::Include)) {
        // Other overlay graphics stop catching touches, which can then reach the game UI behind
        // them. Controls placed inside the overlay are left to SetControlInteractable.
        if (!IsPartOfTutorialControl(graphic->Owner())) graphic->isTouchTarget = false;
    }
    // Has to follow the loop above, which would switch the button off again if it sits inside the
    // overlay.
    if (!continueButton) return;
    for (Graphic* graphic : continueButton->Owner().GetAllInChildren<Graphic>(Inactive::Include)) {
        graphic->isTouchTarget = true;
    }
}

// Needs a non-empty overlay panel, which the caller has checked.
bool BusTutorialManager::IsPartOfTutorialControl(const SceneObject& object) const {
    return std::ranges::any_of(Controls(), [&](const SceneObject* control) {
        return control && object.IsUnder(*control) && control->IsUnder(*tutorialOverlayPanel);
    });
}

void BusTutorialManager::ShowTutorialUI() {
    if (startPanel) {
        startPanel->SetActive(true);
        if (startPanelCanvasGroup) startPanelCanvasGroup->alpha = 1;
        Log::Info("[Tutorial] Start panel activated and visible");
    }
    SetActive(tutorialOverlayPanel, true);
    Start(FadeGroup(overlayCanvasGroup, 0, 1, kOverlayFadeTime));
}

// Needs a start panel; Step1_Welcome checks for one before starting this.
Routine BusTutorialManager::FadeOutStartPanel() {
    if (!startPanelCanvasGroup) {
        Log::Warning("[Tutorial] The start panel has no canvas group. Adding one.");
        startPanelCanvasGroup = startPanel->GetOrAdd<CanvasGroup>();
    }
    co_await FadeGroup(startPanelCanvasGroup, 1, 0, startPanelFadeDuration);
    SetActive(startPanel, false);
    Log::Info("[Tutorial] Start panel faded out and disabled");
}

void BusTutorialManager::HighlightControl(SceneObject& control) {
    auto& outline = control.GetOrAdd<Outline>();
    outline.color = outlineColor;
    outline.SetEnabled(true);
    Start(PulseOutline(outline, outlineWidth));
}

void BusTutorialManager::HideAllHighlights() const {
    for (const SceneObject* control : Controls()) {
        if (control) busline::SetEnabled(control->Get<Outline>(), false);
    }
}

void BusTutorialManager::HideAllHandAnimations() const {
    for (SceneObject* hand : {acceleratorHandAnimation, brakeHandAnimation, steeringHandAnimation, gearHandAnimation,
                              tapHandAnimation, holdHandAnimation, swipeHandAnimation}) {
        SetActive(hand, false);
    }
}

void BusTutorialManager::ShowPositiveFeedback(std::string message) {
    if (!positiveFeedbackText) return;
    SetText(positiveFeedbackText->Get<Label>(), std::move(message));
    positiveFeedbackText->SetActive(true);
    Start(FadeOutFeedback(positiveFeedbackText));
}

Routine BusTutorialManager::HideOverlayAndContinue() {
    co_await RealSeconds(kCompletionShownFor);
    co_await FadeGroup(overlayCanvasGroup, 1, 0, kOverlayFadeTime, Time::RealDelta);
    SetActive(tutorialOverlayPanel, false);
    // From here IsOver() is true and StartTutorial() would be accepted again. Cleared before the
    // event, so listeners of Closed already see the tutorial as inactive.
    tutorialActive = false;
    Log::Info("[Tutorial] Tutorial UI hidden. Player can now drive to pickup point.");
    Closed.Raise();
}

}  // namespace busline
