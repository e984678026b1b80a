#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "support/hand_clock.h"

namespace busline {

/// Works the interface as a player does, through the input alone. A control is named by its object's name or by the
/// whole text of a label on it. One that is hidden, locked or covered fails the test, and the call gives false.
class UiPlayer {
public:
    explicit UiPlayer(const HandClock& clock) : clock(clock) {}

    /// Scrolls the control into view first, when it is in a list.
    bool Click(std::string_view control) const;
    bool Click(SceneObject& control) const;
    void ClickAt(Vec2 pixel) const;
    /// Leaves a finger on it until `Release`.
    bool Hold(std::string_view control, int finger = 0) const;
    void Release(int finger = 0) const;
    /// Between two points given as fractions of the control's rectangle, which may lie outside it.
    bool Drag(std::string_view control, Vec2 from, Vec2 to, float seconds = 0.2f) const;
    /// Clicks the field and replaces its text.
    bool Type(std::string_view field, const std::string& text) const;
    void PressKey(Key key) const;

    /// Waits until `CanClick`, and then clicks.
    bool ClickWhenReady(std::string_view control, float seconds = 30) const;

private:
    /// Not the mouse, which could not click while other fingers hold the pedals.
    static constexpr int kClickingFinger = 99;

    void ScrollTo(SceneObject& control) const;

    const HandClock& clock;
};

/// The topmost visible object of that name, or the label with that text.
SceneObject* FindVisible(std::string_view nameOrText);
bool CanClick(std::string_view control);

/// Every label's text that can be read, without tags and icons, in drawing order.
std::vector<std::string> VisibleTexts();
/// Whether some visible text contains `part`.
bool IsShown(std::string_view part);

/// A line for each visible label that is cut, overflows, leaves the screen, lacks a glyph or shows a missing ID.
///
///     EXPECT_THAT(TextDefects(), IsEmpty());
std::vector<std::string> TextDefects();

}  // namespace busline
