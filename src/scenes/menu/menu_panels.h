#pragma once

#include "scenes/menu/menu.h"

// The menu's own panels. Each hands itself to the menu's manager.
namespace busline::menus {

void AddMainPanel(Menu& menu);
/// Mode, city and weather.
void AddPlayFlow(Menu& menu);
void AddQuitPopup(const Menu& menu);

/// A panel's page that dims the depot, with a header. `back` is still to be connected.
struct Sheet {
    SceneObject& page;
    ui::Widget<Button> back;
};

Sheet AddSheet(const Menu& menu, std::string name, const ui::Text& title);

}  // namespace busline::menus
