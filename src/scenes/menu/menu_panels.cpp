/*
 * Provides the frame that the menu's panels are built on, and the quit popup. `AddSideSheet`
 * builds on `AddSheet`, which puts a header over a dimmed page from `AddPanelPage`; a panel then
 * places its content with `AddSheetPanel`. Layers are queued on their canvas in the order in which
 * they are added.
 */
#include "scenes/menu/menu_panels.h"

#include "art/menu/menu_pictures.h"
#include "game/menus/flow/back_and_quit.h"
#include "game/menus/flow/panel_queue.h"
#include "game/menus/widgets/floating_squares.h"
#include "game/menus/widgets/press_effects.h"

namespace busline::menus {
namespace {

/// The dimming reaches past the screen, which a panel that shrinks in a switch would otherwise bare.
constexpr float kOverscan = -120;

void BuildSquare(SceneObject& root) {
    root.SetName("Square");
    RectOf(root);
    root.Add<CanvasGroup>();
    ui::Shape(root, ui::kBlue.WithAlpha(0.35f), {0, 0}, 12).Fill();
}

}  // namespace

SceneObject& AddQueuedLayer(SceneObject& canvas, std::string name) {
    SceneObject& layer = ui::Page(canvas, std::move(name)).Hidden();
    // The first call for a canvas creates the queue and later calls extend it. The order of calls
    // is therefore the order of precedence.
    canvas.GetOrAdd<PanelQueue>().layers.emplace_back(layer);
    return layer;
}

Sheet AddSheet(const Menu& menu, std::string name, const ui::Text& title) {
    SceneObject& page = AddPanelPage(menu, std::move(name));
    // A negative inset makes the dimming reach 120 units past each edge of the page.
    auto dim = ui::Modal(page, "Dim").Tint(Hex(0x0E2247, 0.78f)).Fill(kOverscan);
    dim.Add<UIFloatingSquaresLT>().squarePrefab = BuildSquare;
    return {page, AddHeader(menu, page, title)};
}

Sheet AddSideSheet(const Menu& menu, std::string name, const ui::Text& title) {
    const Sheet sheet = AddSheet(menu, std::move(name), title);
    sheet.back.OnClick(menu.manager, &MenuManager::OnBackButtonClicked);
    return sheet;
}

ui::Widget<VerticalLayout> AddSheetPanel(SceneObject& page, Vec2 size) {
    // The offset centres the panel between the header and a margin at the bottom of the page.
    return ui::Panel(page, {.size = size}).At(ui::kCenter, kBelowHeader);
}

ui::Widget<Image> AddPortrait(SceneObject& parent, float diameter) {
    auto portrait = ui::Picture(parent, art::AvatarPictures().front(), Vec2{diameter}).Named("Portrait");
    portrait->cornerRadius = kFullyRound;
    // Rounded up to whole units: a diameter of 80 gives a border of 2, 104 and 112 give 3.
    portrait->borderWidth = std::ceil(diameter / 48);
    return portrait;
}

void AddQuitPopup(const Menu& menu) {
    auto canvas = ui::Canvas(menu.scene, "Quit Canvas", Menu::kQuitSortOrder);
    auto popup = ui::Modal(canvas, "QuitPopup").Hidden();
    // On the canvas, which stays on while the popup is hidden, so the back key can be heard then
    // too.
    auto& backKey = canvas.Add<BackToQuit_NewInput>();
    backKey.menu = menu.manager;
    backKey.quitPanel = menu.manager.quitPanel = popup;

    // The game ends only once the button's click has been heard.
    auto& leave = popup.Add<DelayedButtonClick>();
    leave.onDelayedClick.Add(&menu.manager, &MenuManager::OnConfirmQuit);

    auto panel = ui::Panel(popup, {.size = {760, 0}}).Tint(ui::kNavy);
    ui::Icon(panel, "directions_bus", 96, ui::kGold);
    ui::Title(panel, "QUIT_TITLE");
    ui::Caption(panel, "QUIT_HINT");
    // Staying calls the manager directly. Leaving goes through `leave`, which calls
    // `OnConfirmQuit` after its delay.
    ui::ButtonRow(panel, {{"QUIT_STAY", menu.manager, &MenuManager::CloseQuitPopup, ui::Main, "undo"},
                          {"QUIT_LEAVE", leave, &DelayedButtonClick::HandleClick, ui::Danger, "logout"}});
}

}  // namespace busline::menus
