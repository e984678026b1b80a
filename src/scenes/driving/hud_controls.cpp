/*
 * Builds the steering, the pedals and the gear buttons, and connects them to the components that
 * read them. `AddDrivingControls` adds one `MobileInput` to the controls page, and the steering
 * and pedal helpers fill its fields. The gears work apart from it, through their own
 * `Ostrel_UI_DriveReverseButtons`. The `DrivingHud` fields are then taken from the owners of those
 * components, so a control has to be assigned before its object can be recorded.
 */
#include "art/sounds/sounds.h"
#include "engine/core/strings.h"
#include "game/bus/controls/drive_reverse_buttons.h"
#include "game/bus/controls/steering_wheel.h"
#include "kits/vehicle/controls/mobile_input.h"
#include "scenes/driving/hud_parts.h"

namespace busline::hud {
namespace {

constexpr float kWheelSize = 384;
// Two arrows fit side by side in the wheel's square: 384 - 2 * 176 leaves 32 between them.
constexpr float kArrowSize = 176;
constexpr float kBelowHub = 32;
constexpr Vec2 kPhoneSize{280, 160};
constexpr Vec2 kAcceleratorSize{152, 296};
constexpr Vec2 kBrakeSize{208, 184};
constexpr float kGearSize = 104;
// The insets chain from the right edge: accelerator, gears, brake. A wider accelerator therefore
// pushes the other two to the left, with no other number to change.
constexpr float kGearInset = ui::kMargin + kAcceleratorSize.x + ui::kGap;
constexpr float kBrakeInset = kGearInset + kGearSize + ui::kGap;

/// A drawing that fingers can land on.
ui::Widget<Image> Touchable(SceneObject& parent, const std::string& drawing, Vec2 size) {
    auto picture = ui::Picture(parent, Drawing(drawing, size.x), size);
    picture->isTouchTarget = true;
    return picture;
}

Ostrel_UI_SteeringWheelController& AddWheel(SceneObject& parent) {
    auto picture = Touchable(parent, "wheel", Vec2{kWheelSize}).Named("SteeringWheel");
    // The arrows carry these same steering keys, so a change of key has to be made here, in
    // `AddSteering` and on its key caps.
    picture.Keys({Key::A, Key::Left, Key::D, Key::Right}).Add<CanvasGroup>();
    auto& wheel = picture.Add<Ostrel_UI_SteeringWheelController>();
    wheel.uiWheel = wheel;
    return wheel;
}

HoldButton& AddArrow(SceneObject& parent, const char* name, const char* icon, Vec2 side, std::vector<Key> keys) {
    auto arrow = ui::Shape(parent, ui::kNavy.WithAlpha(0.8f), Vec2{kArrowSize}, kFullyRound).Named(name);
    arrow.At(side, {0, -kBelowHub}).Keys(std::move(keys));
    // Set by hand, since the arrow is a plain shape and does not come from `Touchable`.
    arrow->isTouchTarget = true;
    arrow->borderWidth = 4;
    arrow->borderColor = ui::kMuted;
    ui::Icon(arrow, icon, 144, ui::kGold);
    return arrow.Add<HoldButton>();
}

HoldButton& AddPedal(SceneObject& parent, const char* name, Vec2 size, float inset) {
    // The name also picks the drawing: "Accelerator" loads "hud/accelerator". Renaming a pedal
    // needs a drawing to match.
    auto pedal = Touchable(parent, ToLower(name), size).Named(name).At(ui::kBottomRight, {inset, ui::kMargin});
    auto& button = pedal.Add<HoldButton>();
    button.pressScale = 0.92f;
    return button;
}

ui::Widget<Button> AddGear(SceneObject& parent, const char* name, const char* letter, float place) {
    auto gear = Touchable(parent, "gear", Vec2{kGearSize}).Named(name);
    // `place` counts upwards from the bottom margin: reverse at 0 sits on it, and drive at 1 sits
    // 104 + 16 = 120 higher.
    gear.At(ui::kBottomRight, {kGearInset, ui::kMargin + place * (kGearSize + 16)});
    ui::Title(gear, ui::Literal(letter)).TextSize(56).Fill();
    return ui::Clickable(gear);
}

void AddGears(DrivingHud& hud, const DrivingCameras& cameras) {
    SceneObject& gears = ui::Page(*hud.controls, "Gears");
    auto& buttons = gears.Add<Ostrel_UI_DriveReverseButtons>();
    buttons.driveButton = AddGear(gears, "Drive", "D", 1);
    buttons.reverseButton = AddGear(gears, "Reverse", "R", 0);
    // Unselected, both buttons share one drawing; the letter on top tells them apart.
    buttons.driveNormal = buttons.reverseNormal = Drawing("gear", kGearSize);
    buttons.driveSelected = Drawing("gear_drive", kGearSize);
    buttons.reverseSelected = Drawing("gear_reverse", kGearSize);
    // On the canvas's object, so the sound source is not part of the controls page.
    buttons.reverseAudioSource = hud.canvas->Owner().Add<AudioSource>();
    buttons.reverseLoopClip = art::sounds::ReverseBeeperLoop();
    buttons.cameraController = cameras.overheadController;
    // The overhead controller is handed to the buttons directly, but the follow controller learns
    // of a shift through this event. The lambda copies the pointer because `cameras` is a
    // reference that need not outlive the building of the scene.
    buttons.Shifted.Add(cameras.followController, [follow = cameras.followController](auto gear) {
        follow->isReverse = gear == Ostrel_UI_DriveReverseButtons::GearSel::Reverse;
    });

    hud.drive = &buttons.driveButton->Owner();
    hud.reverse = &buttons.reverseButton->Owner();
    BindKeys(*hud.drive, {Key::F}, "F");
    BindKeys(*hud.reverse, {Key::R}, "R");
}

void AddSteering(DrivingHud& hud, MobileInput& input) {
    // The wheel, the arrows and the tilt picture share this one square and overlap; `input` gets a
    // reference to each of them.
    auto area = ui::Node(*hud.controls, "Steering").Size(kWheelSize, kWheelSize).At(ui::kBottomLeft, {ui::kMargin, 24});
    input.steeringWheel = AddWheel(area);
    input.steerLeft = AddArrow(area, "SteerLeft", "chevron_left", ui::kLeft, {Key::A, Key::Left});
    input.steerRight = AddArrow(area, "SteerRight", "chevron_right", ui::kRight, {Key::D, Key::Right});
    input.tiltIndicator = ui::Picture(area, Drawing("tilt", kPhoneSize.x), kPhoneSize).Named("TiltIndicator");
    // Labels only, without the binding that `BindKeys` would add: the wheel and the arrows already
    // have the keys. They belong to the area, so they do not depend on which of those is showing.
    KeyCap(area, "A", 32).At(ui::kBottomLeft, {16, 32});
    KeyCap(area, "D", 32).At(ui::kBottomRight, {16, 32});

    hud.steering = area;
    hud.steeringWheel = &input.steeringWheel->Owner();
    hud.steerLeft = &input.steerLeft->Owner();
    hud.steerRight = &input.steerRight->Owner();
}

}  // namespace

void AddDrivingControls(DrivingHud& hud, const DrivingCameras& cameras) {
    // Must come first, as the steering and the pedals are stored in it.
    auto& input = hud.controls->Add<MobileInput>();
    AddSteering(hud, input);
    input.accelerator = AddPedal(*hud.controls, "Accelerator", kAcceleratorSize, ui::kMargin);
    input.brake = AddPedal(*hud.controls, "Brake", kBrakeSize, kBrakeInset);
    hud.accelerator = &input.accelerator->Owner();
    hud.brake = &input.brake->Owner();
    BindKeys(*hud.accelerator, {Key::W, Key::Up}, "W");
    BindKeys(*hud.brake, {Key::S, Key::Down}, "S");
    AddGears(hud, cameras);
}

}  // namespace busline::hud
