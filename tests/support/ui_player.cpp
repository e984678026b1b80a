/*
 * Drives the interface by pushing input events and reads back what it shows. Lookups start from
 * VisibleObjects, which lists objects in drawing order; Matches filters and reverses that list,
 * and BestMatch prefers an entry that Obstacle finds workable. Click and Hold check for obstacles
 * before they push anything, then step the clock so that the engine handles the events. The text
 * queries walk the same list, so they judge only what a player could see.
 */
#include "support/ui_player.h"

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"

namespace busline {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kTolerance = 1.5f;  ///< Pixels, or units.

// Adds a parent before its children, so later entries are drawn on top. A faint or flattened
// object drops out together with everything below it.
void CollectVisible(SceneObject& object, std::vector<SceneObject*>& visible) {
    if (GroupAlpha(object) < kFaintest || std::abs(object.WorldScale().x) < 1e-3f) return;
    const auto* image = EnabledOn<Image>(object);
    if (image && image->IsOpaque() && GroupAlpha(object) >= 1 && !object.GetInParents<Mask>()) {
        const Vec2 uncovered = Vec2{screen->size} - image->Transform().ScreenRect().Size();
        const Vec2 offCentre = Vec2{screen->size} / 2.0f - image->Transform().ScreenRect().Center();
        // A solid, unmasked image that fills the screen hides all that was collected before it, so
        // the list starts afresh. On a screen of 1280 by 720, a centred image of 1279 by 720
        // leaves 1 pixel uncovered and still counts. A larger one gives negative values and counts
        // too if it is centred.
        if (std::max({uncovered.x, uncovered.y, Length(offCentre)}) < kTolerance) visible.clear();
    }
    visible.push_back(&object);
    for (SceneObject* child : object.Children()) {
        if (IsShownWithParent(*child)) CollectVisible(*child, visible);
    }
}

/// In drawing order, without what lies behind an opaque backdrop.
std::vector<SceneObject*> VisibleObjects() {
    // Rectangles are read during the walk, so pending layout changes have to be applied first.
    RebuildAllLayouts();
    std::vector<SceneObject*> visible;
    for (const Canvas* canvas : Canvas::Shown()) CollectVisible(canvas->Owner(), visible);
    return visible;
}

const Label* ReadableLabel(const SceneObject& object) {
    const Label* label = EnabledOn<Label>(object);
    return label && label->color.a >= kFaintest && !label->text.empty() ? label : nullptr;
}

/// From the top down.
std::vector<SceneObject*> Matches(std::string_view nameOrText) {
    std::vector<SceneObject*> matches = VisibleObjects();
    std::erase_if(matches, [&](const SceneObject* object) {
        const Label* label = ReadableLabel(*object);
        // The name has to match exactly, or else the label's whole text. An object whose label is
        // unreadable can still be found by name.
        return object->Name() != nameOrText && !(label && label->PlainText() == nameOrText);
    });
    std::ranges::reverse(matches);
    return matches;
}

// Turns a fraction of the object's rectangle into a screen position. With a corner at (100, 200)
// and a size of (200, 50), the default gives the middle, (200, 225). Fractions outside 0 to 1 land
// outside the rectangle, which Drag makes use of.
Vec2 PixelOf(SceneObject& object, Vec2 fraction = Vec2{0.5f}) {
    const Rect rect = RectOf(object).ScreenRect();
    return rect.min + rect.Size() * fraction;
}

/// Why a finger on the object would not work it; empty when it would.
std::string Obstacle(SceneObject& object) {
    const Vec2 pixel = PixelOf(object);
    if (!object.IsActive() || GroupAlpha(object) < kFaintest) return "it is hidden";
    if (!Rect{{0, 0}, Vec2{screen->size}}.Contains(pixel)) return "it is off the screen";
    const SceneObject* receiver = PressReceiverAt(pixel);
    // The press also counts when an ancestor receives it, as with a label inside a button. A
    // scroll view is excepted, because it would take the press for the list and not for this
    // object.
    if (receiver && (receiver->IsUnder(object) || (object.IsUnder(*receiver) && !receiver->Get<ScrollView>()))) {
        const Control* control = receiver->Get<Control>();
        return control && !control->IsInteractable() ? "it is locked" : "";
    }
    // The press would go elsewhere, so the message names whatever the touch hits instead.
    const SceneObject* target = TouchTargetAt(pixel);
    return target ? fmt::format("the touch ends at '{}'", target->Name()) : "it takes no touches";
}

bool ExpectWorkable(SceneObject& object) {
    const std::string obstacle = Obstacle(object);
    if (!obstacle.empty()) ADD_FAILURE() << "Cannot press '" << object.Name() << "': " << obstacle;
    return obstacle.empty();
}

/// A title and a button may say the same: one that can be worked comes first, and then one in a list.
SceneObject* BestMatch(std::string_view control) {
    const std::vector<SceneObject*> matches = Matches(control);
    const auto rank = [](SceneObject* each) {
        return Obstacle(*each).empty() ? 0 : each->GetInParents<ScrollView>() ? 1 : 2;
    };
    // The smallest rank wins, and the first of equals, which is the topmost as Matches runs from
    // the top down. List entries rank ahead of other blocked ones because Click can still scroll
    // them into view.
    return matches.empty() ? nullptr : *std::ranges::min_element(matches, {}, rank);
}

SceneObject* ExpectFound(std::string_view control) {
    SceneObject* found = BestMatch(control);
    // Listing the texts on screen shows which page the test was really on.
    if (!found) ADD_FAILURE() << "No '" << control << "' among " << testing::PrintToString(VisibleTexts());
    return found;
}

bool Holds(const Rect& outer, const Rect& inner) {
    // The outer rectangle grows by the tolerance on each side, so rounding at an edge does not
    // count as sticking out.
    const Rect roomy{outer.min - kTolerance, outer.max + kTolerance};
    return roomy.Contains(inner.min) && roomy.Contains(inner.max);
}

// Returns the first defect found, or an empty string. The order matters: the early returns excuse
// text fields from the checks of size and position, and the contents of scroll views from those of
// position, since they may be scrolled out of sight.
std::string_view DefectOf(const Label& label) {
    const SceneObject& object = label.Owner();
    const TextLayout& layout = label.Layout();
    // Glyph 0 is what a font shows for a character it does not have.
    const auto isMissing = [](const PlacedGlyph& placed) { return placed.glyph.index == 0; };
    if (std::ranges::any_of(layout.glyphs, isMissing)) return "lacks a glyph";
    if (label.style.font == Font::Icons) return layout.glyphs.size() == 1 ? "" : "is no icon";
    if (Contains(label.text, "[Missing ID:")) return "has no translation";
    // With an ellipsis, shortening is the chosen behaviour and not a defect.
    if (layout.isCut && label.style.fit != Fit::Ellipsis) return "is cut short";
    if (object.GetInParents<TextField>()) return "";

    const Vec2 box = label.Transform().Size();
    // Text 103 wide in a box of 100 exceeds it by 3, which is over the tolerance. The sign makes
    // the excess zero or negative along an axis where the box has no positive size, so such an
    // axis is never reported.
    const Vec2 excess = (layout.size - box) * glm::sign(box);
    if (std::max(excess.x, excess.y) > kTolerance) return "overflows its box";
    if (object.GetInParents<ScrollView>()) return "";

    // The text's own corners are used, not the label's box, so an oversized box with short text in
    // it passes.
    const Rect text{object.TransformPoint({label.TextRect().min, 0}), object.TransformPoint({label.TextRect().max, 0})};
    if (const Mask* mask = object.GetInParents<Mask>())
        return Holds(mask->Transform().ScreenRect(), text) ? "" : "is clipped";
    return Holds({{0, 0}, Vec2{screen->size}}, text) ? "" : "leaves the screen";
}

}  // namespace

bool UiPlayer::Click(std::string_view control) const {
    SceneObject* found = ExpectFound(control);
    return found && Click(*found);
}

bool UiPlayer::Click(SceneObject& control) const {
    RebuildAllLayouts();
    const Ref<SceneObject> target = control;
    // Scrolling comes before the check, because an entry outside its list's visible part would
    // count as blocked.
    ScrollTo(control);
    if (!ExpectWorkable(*target)) return false;
    ClickAt(PixelOf(*target));
    return true;
}

void UiPlayer::ScrollTo(SceneObject& control) const {
    const Ref<SceneObject> target = control;
    const Ref<ScrollView> view = control.GetInParents<ScrollView>();
    // Scrolls one notch per frame until the control's middle lies inside the view. Each round
    // measures again, since the control moves along with the list.
    while (view && !view->Transform().ScreenRect().Contains(PixelOf(*target))) {
        const Vec2 before = view->Offset();
        const Vec2 away = PixelOf(*target) - PixelOf(view->Owner());
        Input::Push(input::PointerMove{PixelOf(view->Owner())});
        // Only the direction counts, not the distance. The horizontal sign is reversed: a control
        // to the right of the view's middle gives a scroll of -1.
        Input::Push(input::Scroll{Sign(view->vertical ? away.y : -away.x)});
        clock.Step();
        // The list has reached its end, and without this check the loop would not stop for a
        // control that cannot be brought into view.
        if (view->Offset() == before) return;
    }
}

// Checks nothing, so it also works for a spot with no control. Callers that need a verdict go
// through Click.
void UiPlayer::ClickAt(Vec2 pixel) const {
    Input::Push(input::PointerDown{pixel, kClickingFinger});
    Input::Push(input::PointerUp{pixel, kClickingFinger});
    clock.Step(2);
}

bool UiPlayer::ClickWhenReady(std::string_view control, float seconds) const {
    // Running out of time is not reported here, because the Click that follows then fails with the
    // actual obstacle.
    std::ignore = clock.RunUntil([control] { return CanClick(control); }, seconds);
    return Click(control);
}

bool UiPlayer::Hold(std::string_view control, int finger) const {
    SceneObject* found = ExpectFound(control);
    if (!found || !ExpectWorkable(*found)) return false;
    Input::Push(input::PointerDown{PixelOf(*found), finger});
    clock.Step();
    return true;
}

void UiPlayer::Release(int finger) const {
    // The finger lifts where it is now and not where it went down, so a drag ends at its last
    // point. An unknown finger pushes no event, but the frame still passes.
    const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::id);
    if (touch != Input::Touches().end()) Input::Push(input::PointerUp{touch->position, finger});
    clock.Step();
}

bool UiPlayer::Drag(std::string_view control, Vec2 from, Vec2 to, float seconds) const {
    SceneObject* found = ExpectFound(control);
    if (!found) return false;
    // Both ends are fixed before the press, so a control that follows the finger does not shift
    // the goal.
    const Vec2 start = PixelOf(*found, from);
    const Vec2 end = PixelOf(*found, to);
    const SceneObject* receiver = PressReceiverAt(start);
    // Unlike in Obstacle, a scroll view may be the receiver, so a list can be dragged by one of
    // its entries.
    if (!receiver || !(receiver->IsUnder(*found) || found->IsUnder(*receiver))) {
        ADD_FAILURE() << "Cannot drag '" << control << "': it is covered or locked";
        return false;
    }
    Input::Push(input::PointerDown{start, kClickingFinger});
    clock.Step();
    // At a frame time of 0.02, 0.2 seconds make 10 moves. There is at least one, and the last has
    // a fraction of 1, so the finger arrives exactly at `end` even when the duration is zero.
    const int steps = std::max(1, RoundToInt(seconds / clock.frameTime));
    for (int step = 1; step <= steps; ++step) {
        Input::Push(input::PointerMove{Lerp(start, end, static_cast<float>(step) / static_cast<float>(steps)),
                                       kClickingFinger});
        clock.Step();
    }
    Release(kClickingFinger);
    return true;
}

bool UiPlayer::Type(std::string_view field, const std::string& text) const {
    if (!Click(field)) return false;
    // The click must have given a text field the focus, otherwise the keys below would have
    // nowhere to go.
    if (!TextField::Current()) {
        ADD_FAILURE() << "'" << field << "' takes no text";
        return false;
    }
    PressKey(Key::End);
    // Deletes backwards from the end with one press per character, not per byte: an accented
    // letter may take two bytes in UTF-8 but needs one Backspace. The count is taken once, before
    // the text shrinks.
    for (size_t left = DecodeUtf8(TextField::Current()->Text()).size(); left > 0; --left) PressKey(Key::Backspace);
    Input::Push(input::Text{text});
    clock.Step();
    return true;
}

void UiPlayer::PressKey(Key key) const {
    Input::Push(input::KeyDown{key});
    Input::Push(input::KeyUp{key});
    clock.Step(2);
}

// Takes the topmost match even if it cannot be pressed, unlike BestMatch.
SceneObject* FindVisible(std::string_view nameOrText) {
    const std::vector<SceneObject*> matches = Matches(nameOrText);
    return matches.empty() ? nullptr : matches.front();
}

// Neither scrolls nor reports a failure, so it can be polled. An entry scrolled out of its list
// may give false here although Click could reach it, and ClickWhenReady then waits its full time
// first.
bool CanClick(std::string_view control) {
    SceneObject* found = BestMatch(control);
    return found && Obstacle(*found).empty();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const SceneObject* object : VisibleObjects()) {
        const Label* label = ReadableLabel(*object);
        if (label && label->style.font != Font::Icons) texts.push_back(label->PlainText());
    }
    return texts;
}

// The part must lie within a single label; words spread over two labels are not found.
bool IsShown(std::string_view part) {
    return std::ranges::any_of(VisibleTexts(), [part](const std::string& text) { return Contains(text, part); });
}

std::vector<std::string> TextDefects() {
    std::vector<std::string> defects;
    for (const SceneObject* object : VisibleObjects()) {
        const Label* label = ReadableLabel(*object);
        const std::string_view defect = label ? DefectOf(*label) : "";
        // Quotes the label's text as stored, whereas VisibleTexts gives it without tags.
        if (!defect.empty()) defects.push_back(fmt::format("'{}' ({}) {}", label->text, object->Name(), defect));
    }
    return defects;
}

}  // namespace busline
