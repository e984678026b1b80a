/*
 * Small components that support lessons on screen: a hand that mimes a gesture, a fade for locked
 * controls and a switch of label fonts. The first two update each frame, from a running clock and
 * from the group's `interactable`. The font switch acts one frame after it is enabled and then on
 * each language change until it is disabled.
 */
#include "game/menus/tutorial/tutorial_hints.h"

#include "game/shell/localization.h"

namespace busline {
namespace {

constexpr float kTapSwellsFrom = 0.7f;  ///< A share of the swing.
constexpr float kHoldDepth = 0.3f;      ///< Of `moveDistance`.
constexpr float kTiltAngle = 30;

const char* NameOf(Font font) { return font == Font::Sinhala ? "Sinhala" : "Latin"; }

// Also brings back a label that was disabled or faded out.
void ShowInFont(Label& label, Font font) {
    label.style.font = font;
    label.color.a = 1;
    label.SetEnabled(true);
}

}  // namespace

// The rest pose is taken once and each frame is placed relative to it, so offsets do not add up.
void TutorialHandAnimator::OnCreate() {
    restPosition = Transform().AnchoredPosition();
    restScale = Owner().LocalScale();
}

void TutorialHandAnimator::OnEnable() {
    time = 0;
    Place({0, 0}, 1);
}

void TutorialHandAnimator::OnDisable() {
    Place({0, 0}, 1);
    // Place does not touch the rotation, so a tilt cut off midway is undone here.
    Owner().SetLocalRotation(kNoRotation);
}

void TutorialHandAnimator::Place(Vec2 offset, float scale) const {
    Transform().SetAnchoredPosition(restPosition + offset);
    Owner().SetLocalScale(restScale * scale);
}

void TutorialHandAnimator::OnFrame() {
    time += Time::Delta() * animationSpeed;
    switch (animationType) {
        case AnimationType::Tap: {
            // One cycle lasts 2 units of `time`. At 0.5 the swing is 1: the hand is `moveDistance`
            // below rest and enlarged. At 1.5 it is as far above, at normal size.
            const float swing = std::sin(kPi * time);
            return Place({0, -moveDistance * swing}, swing > kTapSwellsFrom ? 1 + scaleAmount : 1);
        }
        case AnimationType::Hold: {
            // Starts half pressed: at `time` 0 press is 0.5, so the hand is 0.15 of `moveDistance`
            // down and smaller by a quarter of `scaleAmount`.
            const float press = (std::sin(time) + 1) / 2;
            return Place({0, -kHoldDepth * moveDistance * press}, 1 - scaleAmount * press / 2);
        }
        case AnimationType::Swipe: return Place({moveDistance * std::sin(time), 0}, 1);
        case AnimationType::TiltPhone: return Owner().SetLocalEuler({0, 0, kTiltAngle * std::sin(time)});
    }
}

void DimWhileLocked::OnFrame() {
    // Moves at a steady rate and stops at the target: with a `fadeSpeed` of 2, going from 0.4 to 1
    // takes 0.3 seconds. `group` must be set.
    group->alpha = MoveTowards(group->alpha, group->interactable ? 1 : lockedAlpha, fadeSpeed * Time::RealDelta());
}

void TutorialFontSwitcher::OnEnable() {
    LocalizationManager::LanguageChanged.Add(this, &TutorialFontSwitcher::Apply);
    Start(ApplyNextFrame());
}

void TutorialFontSwitcher::OnDisable() { LocalizationManager::LanguageChanged.Remove(this); }

Routine TutorialFontSwitcher::ApplyNextFrame() {
    co_await NextFrame();
    // If there is still no manager after the wait, the fonts stay as they are until the language
    // changes.
    if (LocalizationManager::Instance()) co_return Apply();
    Log::Warning("[TutorialFontSwitcher] LocalizationManager not ready on Enable");
}

void TutorialFontSwitcher::Apply() const {
    const LocalizationManager* manager = LocalizationManager::Instance();
    if (!manager) return Log::Warning("[TutorialFontSwitcher] LocalizationManager.Instance is null!");
    const Font font = manager->GetFontForCurrentLanguage();
    Log::Info("[TutorialFontSwitcher] Applying fonts. Language: {}, IsSinhala: {}", manager->GetCurrentLanguage(),
              BoolText(manager->IsSinhala()));
    Log::Info("[TutorialFontSwitcher] LangFont: {}, EnglishFont: {}", NameOf(font), NameOf(manager->englishFont));

    for (Label* label : tutorialTexts) {
        if (!label) continue;
        ShowInFont(*label, font);
        if (manager->IsSinhala()) label->style.weight = Weight::Regular;
    }
    if (alwaysEnglishTexts.empty()) Log::Warning("[TutorialFontSwitcher] alwaysEnglishTexts array is empty or null!");
    // Runs second, so a label listed in both arrays ends up in the English font.
    for (Label* label : alwaysEnglishTexts) {
        if (!label) continue;
        ShowInFont(*label, manager->englishFont);
        Log::Info("[TutorialFontSwitcher] Applied English font to: {}", label->Owner().Name());
    }
}

}  // namespace busline
