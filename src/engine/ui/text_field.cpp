/*
 * Edits one line held as code points, so the caret index counts characters and not bytes. In each
 * frame the focused field moves the caret, applies the typed keys, may submit and give up the
 * focus, and then redraws. One shared reference names the focused field, and the events are raised
 * as the text or that reference changes.
 */
#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/core/find.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/text/characters.h"

namespace busline {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretRoom = 4;  ///< Units kept clear to the right of the caret.

Static<Ref<TextField>> focused;

/// Goes round the shown fields in the order they were made.
void FocusFieldAfter(const TextField& field) {
    const std::vector<TextField*> fields = FindAll<TextField>();
    const auto place = std::ranges::find(fields, &field);
    if (place != fields.end()) (place + 1 == fields.end() ? fields.front() : place[1])->Focus();
}

}  // namespace

TextField* TextField::Current() { return *focused; }

std::string TextField::Text() const { return EncodeUtf8(characters); }

void TextField::SetText(std::string_view text, Notify notify) {
    std::u32string wanted = DecodeUtf8(text);
    if (characterLimit > 0) wanted = wanted.substr(0, characterLimit);
    // Equal text leaves the caret where it is and raises nothing.
    if (wanted == characters) return;
    characters = std::move(wanted);
    caretIndex = characters.size();
    Show();
    if (notify == Notify::Yes) Changed.Raise(Text());
}

void TextField::Focus() {
    if (IsFocused() || !IsInteractable()) return;
    // The old field must let go while the reference still names it, as Unfocus() returns early for
    // a field without focus and its `EditEnded` would be lost.
    if (Current()) Current()->Unfocus();
    *focused = this;
    caretIndex = characters.size();
    caretMovedAt = Time::RealNow();
    Focused.Raise();
}

void TextField::Unfocus() {
    if (!IsFocused()) return;
    *focused = nullptr;
    // Or the key that ended the typing would go on to press whichever button is bound to it.
    for (const Key key : {Key::Enter, Key::Escape}) {
        if (Input::WasPressed(key)) Input::Push(input::KeyUp{key});
    }
    // By now the focus is gone, so a handler that calls Unfocus() again, or disables the field,
    // does not raise this twice.
    EditEnded.Raise(Text());
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Focus();
    // Focus() refuses a field that is not interactable, and CaretX() reads the label without a
    // check.
    if (!IsFocused() || !label) return;
    const float x = label->Transform().ScreenToLocal(event.position).x - label->Transform().LocalRect().min.x;
    caretIndex = characters.size();
    // Tries each gap from the end backwards. With gaps at 0, 10 and 20 units, a press at 12 ends
    // at index 1. A gap ahead of a combining mark is passed over, so the caret never parts a
    // letter from its accent here.
    for (size_t index = characters.size(); index-- > 0;) {
        const bool isNearer = std::abs(CaretX(index) - x) < std::abs(CaretX(caretIndex) - x);
        if (isNearer && !IsCombining(characters[index])) caretIndex = index;
    }
}

void TextField::OnFrame() {
    if (IsFocused()) {
        const size_t before = caretIndex;
        MoveCaret();
        Edit();
        // Restarts the blink, so the caret stays visible while it moves.
        if (caretIndex != before) caretMovedAt = Time::RealNow();
        // Deferred, or the next field would see the same key press.
        if (Input::WasPressed(Key::Tab)) After(0, [this] { FocusFieldAfter(*this); });
        if (Input::WasPressed(Key::Enter)) Submitted.Raise(Text());
        if (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape) || !IsInteractable()) Unfocus();
    }
    Show();
}

void TextField::MoveCaret() {
    const auto isInsideLetter = [&] { return caretIndex < characters.size() && IsCombining(characters[caretIndex]); };
    if (Input::WasTyped(Key::Left) && caretIndex > 0) {
        // Takes one step and then goes on past combining marks. In a letter, its mark and another
        // letter, Left goes from 3 to 2 and then straight to 0.
        do --caretIndex;
        while (caretIndex > 0 && isInsideLetter());
    }
    if (Input::WasTyped(Key::Right) && caretIndex < characters.size()) {
        do ++caretIndex;
        while (isInsideLetter());
    }
    if (Input::WasTyped(Key::Home)) caretIndex = 0;
    if (Input::WasTyped(Key::End)) caretIndex = characters.size();
}

void TextField::Edit() {
    const std::u32string before = characters;
    if (Input::WasTyped(Key::Backspace) && caretIndex > 0) characters.erase(--caretIndex, 1);
    // At the end of the text this is valid and removes nothing.
    if (Input::WasTyped(Key::Delete)) characters.erase(caretIndex, 1);
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        // Checked for each character, so a long input is cut off at the limit and not refused
        // whole.
        const bool isFull = characterLimit > 0 && std::ssize(characters) >= characterLimit;
        if (!isFull && typed >= ' ' && (!accepts || accepts(typed))) characters.insert(caretIndex++, 1, typed);
    }
    // Compares the whole text, so a frame with several keys raises one event, and an edit that
    // cancels itself out raises none.
    if (characters != before) Changed.Raise(Text());
}

// Gives the right edge of the last laid-out glyph that belongs to a character before `index`, or 0
// when there is none.
float TextField::CaretX(size_t index) const {
    float x = 0;
    for (const auto& [glyph, pen] : label->Layout().glyphs) {
        if (glyph.character < index) x = pen.x + glyph.advance;
    }
    return x;
}

void TextField::Show() {
    SetActive(placeholder, characters.empty());
    if (!label) return;
    label->text = Text();
    label->style.isRich = label->style.wraps = false;
    label->style.fit = Fit::Overflow;
    label->style.align = Align::Start;

    const float x = CaretX(caretIndex);
    // With the caret at 210 in a label 200 wide, the text slides 14 to the left. Without focus it
    // returns to its start.
    const float hidden = IsFocused() ? std::max(0.0f, x + kCaretRoom - label->Transform().Size().x) : 0;
    label->Transform().SetAnchoredPosition({-hidden, 0});
    if (!caret) return;
    caret->SetAnchoredPosition({x, 0});
    // Visible for the first half of each period: 1.2 seconds after the last move it shows, at 1.7
    // it is hidden.
    SetActive(caret, IsFocused() && Repeat(Time::RealNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace busline
