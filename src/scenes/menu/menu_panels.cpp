#include "scenes/menu/menu_panels.h"

#include "game/menus/flow/back_and_quit.h"

namespace busline::menus {
namespace {

/// The dimming reaches past the screen, which a panel that shrinks in a switch would otherwise bare.
constexpr float kOverscan = -120;

}  // namespace

Sheet AddSheet(const Menu& menu, std::string name, const ui::Text& title) {
    SceneObject& page = AddPanelPage(menu, std::move(name));
    ui::Modal(page, "Dim").Fill(kOverscan);
    return {page, AddHeader(menu, page, title)};
}

void AddQuitPopup(const Menu& menu) {
    auto canvas = ui::Canvas(menu.scene, "Quit Canvas", Menu::kQuitSortOrder);
    auto popup = ui::Modal(canvas, "QuitPopup").Hidden();
    auto& backKey = canvas.Add<BackToQuit_NewInput>();
    backKey.menu = menu.manager;
    backKey.quitPanel = menu.manager.quitPanel = popup;

    auto panel = ui::Panel(popup, {.size = {760, 0}}).Tint(ui::kNavy);
    ui::Icon(panel, "directions_bus", 96, ui::kGold);
    ui::Title(panel, "QUIT_TITLE");
    ui::Caption(panel, "QUIT_HINT");
    ui::ButtonRow(panel, {{"QUIT_STAY", menu.manager, &MenuManager::CloseQuitPopup, ui::Main, "undo"},
                          {"QUIT_LEAVE", menu.manager, &MenuManager::OnConfirmQuit, ui::Danger, "logout"}});
}

}  // namespace busline::menus
