#pragma once

#include "support/play_session.h"

namespace busline {

using Presses = std::vector<std::string_view>;

/// Clicks each control as it comes, and lets the screen settle. The first that does not come fails the test.
bool ClickThrough(const PlaySession& play, const Presses& controls);

/// From the main panel, through these choices of mode, town and weather, until the map has booted.
[[nodiscard]] bool SetOff(const PlaySession& play, const Presses& choices = {"MODE_CAREER", "MENU_NEXT", "MENU_NEXT"});

/// From wherever the game is to the menu's main panel, by the ways out that the screen offers. A dead end fails the
/// test.
[[nodiscard]] bool ReturnToMainPanel(const PlaySession& play);

}  // namespace busline
