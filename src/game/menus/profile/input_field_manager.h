#pragma once

#include "engine/core/core.h"
#include "engine/ui/text_field.h"

namespace busline {

/// Keeps its object's text field to letters and digits, and lifts a panel clear of the on-screen keyboard.
class InputFieldManager : public Component {
public:
    Ref<RectTransform> rectBG;
    std::string playerName;  ///< The last filtered text.

    /// Opens the number pad and gives the field the keyboard.
    void OpenKeyboard();
    static std::string ValidateInput(std::string_view text);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnInputFieldSelected();
    void OnInputFieldUnfocused();
    void OnKeyboardOpened() const;
    void OnKeyboardClosed() const;
    void OnNameChanged(const std::string& text);

    Ref<TextField> nameInputField;
    Ref<Label> placeholderText;
    Vec2 originalBGPosition{0};
    bool isKeyboardVisible = false;
    bool isInputFieldSelected = false;
    bool hasOpenedKeyboard = false;
};

}  // namespace busline
