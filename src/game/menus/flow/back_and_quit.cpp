/*
 * Handles the back key and popups that stop time. The key is read late in the frame, then closes
 * the quit popup, leaves a panel or opens the popup, in that order of preference.
 */
#include "game/menus/flow/back_and_quit.h"

#include "engine/core/engine.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/text_field.h"
#include "game/menus/menu_manager.h"

namespace busline {
namespace {

bool IsBackKeyTaken() {
    return std::ranges::any_of(FindAll<KeyBinding>(), [](const KeyBinding* binding) {
        return std::ranges::count(binding->keys, Key::Escape) > 0 && binding->IsReachable();
    });
}

}  // namespace

void PausingPopup::Open(SceneObject* popup, bool pauses) {
    if (!popup) return;
    popup->SetActive(true);
    auto& pause = popup->GetOrAdd<PausingPopup>();
    // A second opening while paused would otherwise remember 0 as the scale, and closing would
    // leave the game stopped.
    if (!pauses || pause.prevTimeScale) return;
    pause.prevTimeScale = Time::Scale();
    Time::SetScale(0);
}

void PausingPopup::Close(SceneObject* popup) {
    if (!popup) return;
    popup->SetActive(false);
    // The exchange empties the memory, so closing twice does not restore an old scale over a newer
    // one.
    if (const auto scale = std::exchange(popup->GetOrAdd<PausingPopup>().prevTimeScale, {})) Time::SetScale(*scale);
}

void BackToQuit_NewInput::OnLateFrame() {
    if (Input::WasPressed(Key::Escape) && !wasTyping && !IsBackKeyTaken()) OnBackPerformed();
    wasTyping = TextField::Current() != nullptr;
}

void BackToQuit_NewInput::OnBackPerformed() {
    if (quitPanel && quitPanel->IsActiveSelf()) {
        if (backClosesWhenOpen) CloseQuitPopup();
    } else if (menu && menu->menuPanel && !menu->IsOnMainPanel()) {
        menu->OnBackButtonClicked();
    } else {
        OpenQuitPopup();
    }
}

void BackToQuit_NewInput::OnConfirmQuit() const { Engine::Current().Quit(); }

}  // namespace busline
