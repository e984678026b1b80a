/*
 * Lays out the driving screen on one canvas and records its parts in a `DrivingHud`.
 * `AddDrivingHud` makes the canvas and the controls page first, because the helpers it then calls
 * build on them. The purse and the tools are made here, and the other groups come from functions
 * declared in the shared header. The small helpers for key caps and drawings serve those groups
 * too.
 */
#include "game/bus/controls/shown_with_hud.h"
#include "game/bus/equipment/anti_rollover.h"
#include "game/bus/reset/vehicle_reset_to_points.h"
#include "game/playerdata/live/live_data_binders.h"
#include "scenes/driving/hud_parts.h"
#include "scenes/music/music_panel.h"

namespace busline {
namespace {

constexpr float kToolGap = 16;
// Used both ways: `AddTools` takes it as the distance from the top, and `AddPurse` as the distance
// from the right, which leaves a square of one touch size free in the corner.
constexpr float kBelowTopRow = ui::kMargin + ui::kTouchSize + kToolGap;

void AddPurse(SceneObject& controls) {
    auto row = ui::Row(controls, {.size = {0, ui::kTouchSize}, .gap = kToolGap})
                   .At(ui::kTopRight, {kBelowTopRow, ui::kMargin});
    auto coins = ui::Pill(row);
    ui::Picture(coins, "coin", {44, 44});
    auto level = ui::Pill(row);
    ui::Caption(level, "HUD_LEVEL").OneLine();

    // The binder sits at the root above the controls. "0" and "1" are what the texts show at
    // first.
    LiveDataViews& views = controls.Root().Add<LiveDataUIBinder>().views;
    views.coinTexts.push_back(ui::Value(coins, "0").Named("Coins"));
    views.levelTexts.push_back(ui::Value(level, "1").Named("Level"));
}

void AddTools(DrivingHud& hud, CameraSwitcher& switcher, SceneObject& bus) {
    hud.tools = ui::Row(*hud.controls, {.gap = kToolGap}).Named("Tools").At(ui::kTopRight, {ui::kMargin, kBelowTopRow});
    hud.camera = ui::RoundButton(*hud.tools, "videocam", ui::Glass)
                     .Named("Camera")
                     .OnClick(switcher, &CameraSwitcher::SwitchCamera);
    hud::BindKeys(*hud.camera, {Key::C}, "C");

    auto& reset = hud.canvas->Owner().Add<VehicleResetToPoints>();
    // Both components are fetched from the bus once, here, so the bus must be built before its
    // HUD.
    reset.rb = bus.Get<RigidBody>();
    reset.ostrelBehavioursToSuspend = {bus.Get<AntiRolloverPD>()};
    hud.reset = ui::RoundButton(*hud.tools, "settings_backup_restore", ui::Glass)
                    .Named("Reset")
                    .OnClick(reset, &VehicleResetToPoints::ResetToNearestSpawn);
    hud::BindKeys(*hud.reset, {Key::Backspace}, "⌫");
    AddMusicPanel(*hud.controls, *hud.tools);
}

}  // namespace

ui::Widget<HorizontalLayout> hud::KeyCap(SceneObject& parent, const std::string& name, float height) {
    auto cap = ui::Row(parent, {.size = {0, height}, .padding = Padding{height / 4, 0}}).Named("KeyCap");
    // At least as wide as it is high, so one letter gets a square cap: at height 32 that is 8 of
    // padding on either side and a text size of about 20. A longer name widens it.
    cap.Add<LayoutElement>().minSize = Vec2{height};
    auto& face = cap.Add<Image>();
    face.color = Hex(0xE4EBF5);
    face.bottomTint = Grey(0.82f);
    face.cornerRadius = height / 4;
    // The cap lies over a control and must not take the touches meant for it.
    face.isTouchTarget = false;
    ui::Body(cap, ui::Literal(name)).TextSize(height * 0.62f).Bold().OneLine().Tint(ui::kNavy);
    return cap;
}

// Makes the keys work and shows one of them: `name` is only the label, so it has to be kept in
// step with `keys` by hand.
void hud::BindKeys(SceneObject& control, std::vector<Key> keys, const std::string& name) {
    control.Add<KeyBinding>().keys = std::move(keys);
    // Insets count inwards from the corner, so -4 lets the cap stand out a little past the
    // control.
    KeyCap(control, name, 32).At(ui::kBottomRight, {-4, -4});
}

SpritePtr hud::Drawing(const std::string& name, float width) { return art::SvgSprite("hud/" + name, width); }

SpritePtr hud::TrimmedDrawing(const std::string& name, float width) {
    return art::SvgSpriteTrimmed("hud/" + name, width);
}

DrivingHud AddDrivingHud(Scene& scene, SceneObject& bus, const DrivingCameras& cameras) {
    auto canvas = ui::Canvas(scene, "Driving Canvas", kHudSortOrder);
    DrivingHud hud{.canvas = canvas, .controls = ui::Page(canvas, "Controls").Tagged(kHudTag)};
    hud::AddDrivingControls(hud, cameras);
    hud::AddSwitches(hud);
    hud::AddGauges(*hud.controls);
    hud::AddRefuelPanel(*hud.controls);
    AddPurse(*hud.controls);
    AddTools(hud, *cameras.switcher, bus);
    hud::AddPause(hud);
    return hud;
}

}  // namespace busline
