/*
 * Runs an endless tween on the alpha of outlines, either for all buttons under a root or for a
 * single object. Both components start it through `StartPulse` when enabled and cancel it when
 * disabled. The tweens belong to the object that carries the button or component, and cancelling
 * takes every tween of that object.
 */
#include "game/menus/widgets/outline_pulses.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace busline {
namespace {

/// In place of every other tween of `owner`.
void StartPulse(SceneObject& owner, const Ref<Outline>& outline, float minAlpha, float maxAlpha, float legTime) {
    Tween::CancelAll(&owner);
    if (!outline) return;
    const auto setAlpha = [outline](float alpha) {
        // The tween repeats without end and may outlast the outline, so the reference is checked
        // at each step.
        if (outline) outline->color.a = alpha;
    };
    setAlpha(minAlpha);
    Tween::Value(&owner, minAlpha, maxAlpha, legTime, setAlpha).With(Ease::InOutSine).PingPong();
}

}  // namespace

void MenuBeautyManager::SetupButtons() {
    if (!buttonsRoot) return Log::Warning("[MenuBeautyManager] ButtonsRoot is not assigned.");
    const std::vector<Button*> buttons = buttonsRoot->GetAllInChildren<Button>(Inactive::Include);
    Log::Info("[MenuBeautyManager] Setting up {} buttons", buttons.size());
    for (const Button* button : buttons) {
        if (Outline* outline = button->Owner().Get<Outline>()) {
            // The whole colour is set before the pulse starts, because it would overwrite the
            // alpha that `StartPulse` sets.
            outline->color = borderBaseColor;
            StartPulse(button->Owner(), outline, borderMinAlpha, borderMaxAlpha, borderPulseSpeed);
        } else {
            Log::Warning("[MenuBeautyManager] Button {} has no Outline component!", button->Owner().Name());
        }
    }
    isSetup = true;
    Log::Info("[MenuBeautyManager] Button setup complete!");
}

void MenuBeautyManager::OnDisable() {
    isSetup = false;
    if (!buttonsRoot) return;
    for (const Button* button : buttonsRoot->GetAllInChildren<Button>(Inactive::Include)) {
        // Buttons without an outline were given no pulse, so their tweens are left alone.
        if (button->Owner().Get<Outline>()) Tween::CancelAll(&button->Owner());
    }
}

void OutlineGlowPulse::OnEnable() {
    if (!outline) outline = Owner().Get<Outline>();
    StartPulse(Owner(), outline, minAlpha, maxAlpha, speed);
}

void OutlineGlowPulse::OnDisable() { Tween::CancelAll(&Owner()); }

}  // namespace busline
