#pragma once

#include <functional>

#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace busline {

/// One line that the player types. A press gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class TextField : public Control {
public:
    TextField() { pressScale = 1; }

    Ref<Label> label;          ///< Fills a masked parent, in which it slides to keep the caret in view.
    Ref<Label> placeholder;    ///< Shown while the field is empty.
    Ref<RectTransform> caret;  ///< A child of the label, anchored on its left edge.
    int characterLimit = 0;    ///< 0 for none.
    /// Which typed characters are taken; all when empty.
    std::function<bool(char32_t)> accepts;

    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;  ///< By Enter, ahead of `EditEnded`.
    Event<const std::string&> EditEnded;
    Event<> Focused;

    std::string Text() const;
    void SetText(std::string_view text, Notify notify = Notify::Yes);

    /// The one that has the keyboard, if any.
    static TextField* Current();
    bool IsFocused() const { return Current() == this; }
    void Focus();
    void Unfocus();

private:
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override { Unfocus(); }
    void OnPointerDown(const PointerEvent& event) override;
    void MoveCaret();
    void Edit();
    void Show();
    float CaretX(size_t index) const;

    std::u32string characters;
    size_t caretIndex = 0;
    float caretMovedAt = 0;
};

}  // namespace busline
