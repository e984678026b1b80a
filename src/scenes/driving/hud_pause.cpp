/*
 * Builds the pause screen on a canvas of its own, drawn above the HUD: a modal that starts hidden,
 * with the resume, restart and menu buttons in one column and the steering tabs and key list in
 * the other. The buttons call components that sit on the canvas or, for closing, on the modal
 * itself. AddPause reads `hud.canvas`, so that must be set first, and it leaves the modal and the
 * round pause button in `hud`.
 */
#include "game/bus/controls/control_mode_selector.h"
#include "game/bus/controls/pause.h"
#include "game/shell/boot/restart_level_button.h"
#include "game/shell/startup/loading_manager.h"
#include "scenes/driving/hud_parts.h"

namespace busline::hud {
namespace {

/// Above whatever a map or the tutorial lays over the HUD.
constexpr int kPauseSortOrder = 60;

// One line of the key list: a text ID, and the caps to draw beside it. Two caps mean that either
// key does the same. The names are for show, so a change here binds nothing.
struct KeyHelp {
    const char* text;
    std::vector<std::string> keys;
};

void AddKeyList(SceneObject& parent) {
    const KeyHelp kHelp[] = {
        {"KEYS_ENGINE", {"E"}},     {"KEYS_HORN", {"H"}},    {"KEYS_ACCELERATE", {"W", "↑"}}, {"KEYS_LIGHTS", {"L"}},
        {"KEYS_BRAKE", {"S", "↓"}}, {"KEYS_WIPERS", {"V"}},  {"KEYS_LEFT", {"A", "←"}},       {"KEYS_CAMERA", {"C"}},
        {"KEYS_RIGHT", {"D", "→"}}, {"KEYS_MAP", {"M"}},     {"KEYS_DRIVE", {"F"}},           {"KEYS_RESET", {"⌫"}},
        {"KEYS_REVERSE", {"R"}},    {"KEYS_PAUSE", {"Esc"}},
    };
    auto grid = ui::Grid(ui::Card(parent), {368, 48}, 2, 8);
    for (const KeyHelp& help : kHelp) {
        auto row = ui::Row(grid, {.gap = 16});
        // Each row gives its caps the same 96 units, so the captions start at one line whether a
        // row has one cap or two.
        auto caps = ui::Row(row, {.size = {96, 0}, .gap = 8}).Right();
        for (const std::string& key : help.keys) KeyCap(caps, key, 40);
        ui::Caption(row, help.text).Tint(kWhite).OneLine().Left().Grow();
    }
}

/// The selector stands outside the panel, because it must apply the saved mode before the panel is first opened.
void AddModeTabs(SceneObject& parent, ControlModeSelector& selector) {
    ui::Caption(parent, "PAUSE_STEERING");
    auto tabs = ui::Tabs(parent);
    selector.group = tabs;
    selector.steeringWheelToggle = ui::Tab(tabs, "PAUSE_MODE_WHEEL", "motion_photos_on");
    selector.buttonsToggle = ui::Tab(tabs, "PAUSE_MODE_BUTTONS", "code");
    selector.tiltToggle = ui::Tab(tabs, "PAUSE_MODE_TILT", "screen_rotation");
}

}  // namespace

void AddControlsHelp(SceneObject& parent, ControlModeSelector& selector) {
    AddModeTabs(parent, selector);
    AddKeyList(parent);
}

void AddPause(DrivingHud& hud) {
    auto canvas = ui::Canvas(hud.canvas->Owner().GetScene(), "Pause Canvas", kPauseSortOrder);
    auto modal = ui::Modal(canvas, "PausePanel").Hidden();
    auto& pause = modal.Add<PausePanel>();
    // Stands on the canvas and not on the modal, so it stays active while the panel is hidden.
    pause.pauseManager = canvas.Add<GamePauseManager>();

    auto sides = ui::Row(ui::Panel(modal), {.gap = ui::kMargin});
    auto actions = ui::Column(sides, {.size = {440, 0}});
    ui::Heading(actions, "PAUSE_TITLE");
    // Escape belongs to two buttons: this one closes the panel, and the HUD's round button, added
    // below, opens it.
    ui::Button(actions, "PAUSE_RESUME", "play_arrow", ui::Main).Keys({Key::Escape}).OnClick(pause, &PausePanel::Close);
    ui::Button(actions, "PAUSE_RESTART", "replay")
        .OnClick(canvas.Add<RestartLevelButton>(), &RestartLevelButton::OnRestartPressed);
    ui::Button(actions, "PAUSE_MENU", "home").OnClick(canvas.Add<LoadMenu2>(), &LoadMenu2::LoadMenuScene);

    auto help = ui::Column(sides, {.size = {816, 0}, .gap = 16});
    AddControlsHelp(help, canvas.Add<ControlModeSelector>());

    hud.pausePanel = modal;
    hud.pause = ui::RoundButton(hud.canvas->Owner(), "pause", ui::Glass)
                    .Named("Pause")
                    .At(ui::kTopRight, Vec2{ui::kMargin})
                    .Keys({Key::Escape})
                    .OnClick(pause, &PausePanel::Open);
}

}  // namespace busline::hud
