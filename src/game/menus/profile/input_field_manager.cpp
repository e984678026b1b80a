/*
 * Filters the field's text on each change and moves the panel as the on-screen keyboard comes and
 * goes. OnFrame compares remembered flags with the present state, so its handlers run on a
 * transition and not in every frame.
 */
#include "game/menus/profile/input_field_manager.h"

#include "engine/device/device.h"
#include "engine/text/characters.h"

namespace busline {
namespace {

/// Canvas units, for a keyboard that does not tell its height.
constexpr float kDefaultLift = 450;

}  // namespace

void InputFieldManager::OnStart() {
    nameInputField = Owner().Get<TextField>();
    if (nameInputField) {
        nameInputField->Changed.Add(this, &InputFieldManager::OnNameChanged);
        nameInputField->EditEnded.Add(this, [this] { OnInputFieldUnfocused(); });
        placeholderText = nameInputField->placeholder;
    }
    // The resting place is stored before the first lift. Lifts are added to it and not to the
    // current position, so repeated ones do not pile up.
    if (rectBG) originalBGPosition = rectBG->AnchoredPosition();
    Device::Get().isImmersive = true;
}

void InputFieldManager::OnFrame() {
    if (nameInputField && nameInputField->IsFocused() && !isInputFieldSelected) OnInputFieldSelected();
    if (Device::Get().keyboard.isVisible == isKeyboardVisible) return;
    isKeyboardVisible = !isKeyboardVisible;
    isKeyboardVisible ? OnKeyboardOpened() : OnKeyboardClosed();
}

void InputFieldManager::OpenKeyboard() {
    OnScreenKeyboard& keyboard = Device::Get().keyboard;
    // The flag alone is not enough: it stays set until the field loses focus, even if the keyboard
    // has gone by then.
    if (hasOpenedKeyboard && keyboard.isActive) return;
    keyboard.Open(OnScreenKeyboard::Layout::NumberPad);
    hasOpenedKeyboard = true;
    OnInputFieldSelected();
}

void InputFieldManager::OnInputFieldSelected() {
    isInputFieldSelected = true;
    busline::SetEnabled(placeholderText, false);
    if (nameInputField) nameInputField->Focus();
}

void InputFieldManager::OnInputFieldUnfocused() {
    isInputFieldSelected = false;
    // Reads and clears the flag in one step, so only a keyboard that OpenKeyboard opened is closed
    // here, and only once.
    if (std::exchange(hasOpenedKeyboard, false)) Device::Get().keyboard.Close();
    OnKeyboardClosed();
    // The field itself keeps the placeholder out of sight while there is text.
    busline::SetEnabled(placeholderText, true);
}

void InputFieldManager::OnKeyboardOpened() const {
    const float height = Device::Get().keyboard.area.Size().y;
    // A keyboard 600 high lifts the panel by 300; a height of 0 means it is unknown and gives the
    // default lift.
    if (rectBG) rectBG->SetAnchoredPosition(originalBGPosition + Vec2{0, height > 0 ? height / 2 : kDefaultLift});
}

void InputFieldManager::OnKeyboardClosed() const {
    if (rectBG) rectBG->SetAnchoredPosition(originalBGPosition);
    if (nameInputField) nameInputField->Unfocus();
}

void InputFieldManager::OnNameChanged(const std::string& text) {
    playerName = ValidateInput(text);
    // Writing back only on a difference ends the matter after one round, since filtered text
    // passes the filter unchanged.
    if (playerName != text) nameInputField->SetText(playerName);
}

std::string InputFieldManager::ValidateInput(std::string_view text) {
    // Whole characters are judged, not bytes, so letters of several bytes survive. Spaces go as
    // well: "Ann Lee 7!" becomes "AnnLee7".
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, std::not_fn(IsLetterOrDigit));
    return EncodeUtf8(characters);
}

}  // namespace busline
