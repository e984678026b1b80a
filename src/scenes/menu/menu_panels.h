#pragma once

#include "scenes/menu/menu.h"

// The menu's own panels. Each hands itself to the menu's manager.
namespace busline::menus {

void AddMainPanel(Menu& menu);
/// Mode, city and weather.
void AddPlayFlow(Menu& menu);
void AddSettings(const Menu& menu);
void AddProfile(const Menu& menu);
void AddLeaderboard(const Menu& menu);
void AddCoinPanel(const Menu& menu);
void AddLanguagePanel(const Menu& menu);
/// Asks for a name and a number, once.
void AddEntryPanel(const Menu& menu);
void AddQuitPopup(const Menu& menu);

/// A full-screen layer that takes its turn after those added to that canvas before it.
SceneObject& AddQueuedLayer(SceneObject& canvas, std::string name);

/// A panel's page that dims the depot, with a header. `back` is still to be connected.
struct Sheet {
    SceneObject& page;
    ui::Widget<Button> back;
};

Sheet AddSheet(const Menu& menu, std::string name, const ui::Text& title);
/// A sheet whose back button leads to the main panel.
Sheet AddSideSheet(const Menu& menu, std::string name, const ui::Text& title);

/// From a page's centre to the centre of the room under its header.
inline constexpr Vec2 kBelowHeader{0, (ui::kMargin - kHeaderHeight) / 2};
ui::Widget<VerticalLayout> AddSheetPanel(SceneObject& page, Vec2 size);

/// A round picture of an avatar: the first, until it is given another.
ui::Widget<Image> AddPortrait(SceneObject& parent, float diameter);
/// Named after the language, in its own script.
ui::Widget<Button> AddLanguageCard(SceneObject& parent, std::string_view code);

}  // namespace busline::menus
