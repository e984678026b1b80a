#include "game/playerdata/links/network_checker.h"
#include "game/shell/scene_names.h"
#include "game/shell/startup/log_chek.h"
#include "game/shell/startup/scene_shortcut.h"
#include "scenes/shell/persistent_managers.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/shell/title_screen.h"

namespace busline {
namespace {

/// Stands over the bus, clear of the game's name on a screen of any shape.
SceneObject& AddDialog(SceneObject& modal, std::string icon) {
    auto panel = ui::Panel(modal, {.size = {960, 0}}).At(ui::kBottom, {0, 216});
    ui::Icon(panel, std::move(icon), 112, ui::kGold);
    return panel;
}

/// A server that cannot be reached fails the probe too. This is a whole screen, so that it hides that popup.
void AddServerPanel(SceneObject& canvas, LogChek& entry) {
    SceneObject& screen = AddTitleScreen(canvas, "ServerPanel");
    screen.SetActive(false);
    SceneObject& panel = AddDialog(ui::Modal(screen, "Dialog"), "cloud_off");
    entry.ServerPanneErrorText = ui::Title(panel, "");
    ui::Body(panel, "SERVER_TRY_LATER").Tint(ui::kMuted);
    ui::ButtonRow(panel, {{"ENTRY_EXIT", entry, &LogChek::ExitGame, ui::Main, "logout"}});
    entry.ServerPannelLog = screen;
}

/// The checker of a reloaded scene gives way to the first one, so the buttons look it up when pressed.
SceneObject& AddNoInternetPopup(SceneObject& canvas) {
    auto modal = ui::Modal(canvas, "NoInternetPopup").Hidden();
    SceneObject& panel = AddDialog(modal, "wifi_off");
    ui::Title(panel, "NO_INTERNET_TITLE");
    ui::Body(panel, "NO_INTERNET_HINT").Tint(ui::kMuted);
    ui::ButtonRow(
        panel,
        {{"ENTRY_EXIT", canvas, [] { NetworkChecker::Instance()->OnExitPressed(); }, ui::Normal, "logout"},
         {"NO_INTERNET_RETRY", canvas, [] { NetworkChecker::Instance()->OnRetryPressed(); }, ui::Main, "refresh"}});
    return modal;
}

void AddConnectingScreen(SceneObject& canvas) {
    SceneObject& screen = AddTitleScreen(canvas);
    AddProfileNotice(screen);
    auto status = ui::Pill(screen).At(ui::kBottom, {0, 72});
    ui::Icon(status, "sync", 40, ui::kGold);
    ui::Body(status, "ENTRY_CONNECTING").OneLine();
}

void BuildEntryScene(Scene& scene) {
    AddPersistentManagers(scene);
    auto& entry = scene.Create("LogChek").Add<LogChek>();
    auto canvas = ui::Canvas(scene, "EntryCanvas");
    AddConnectingScreen(canvas);
    scene.Find<NetworkChecker>()->popupMassage = AddNoInternetPopup(canvas);
    AddServerPanel(canvas, entry);
    entry.VertionNumber =
        ui::Caption(canvas, "").Tint(kWhite).Right().Size(400, 40).At(ui::kBottomRight, {ui::kMargin, 24});
}

}  // namespace

SceneRecipe EntrySceneRecipe() { return {kEntryScene, BuildEntryScene}; }

SceneRecipe ShortcutSceneRecipe(std::string target) {
    return {"Shortcut", [target = std::move(target)](Scene& scene) {
                AddPersistentManagers(scene);
                scene.Create("Shortcut").Add<SceneShortcut>().target = target;
                AddConnectingScreen(ui::Canvas(scene, "EntryCanvas"));
            }};
}

}  // namespace busline
