/*
 * Builds the explanation rows inside the tutorial's card, one panel for each step that explains
 * controls. AddStepPanels stores them in the tutorial's fields, all hidden, so that the tutorial
 * can show the one it needs. Each panel pairs pictures of the controls with their keys, and the
 * keys are left out on handheld devices. Texts come from the tutorial's `textIDs`, which must be
 * set before the call.
 */
#include "engine/device/device.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "scenes/driving/hud_parts.h"
#include "scenes/onboarding/onboarding_parts.h"

namespace busline::onboarding {
namespace {

constexpr float kPictureSize = 104;
constexpr float kCapHeight = 56;

// The common base of the panels: a row of the card that starts hidden. The default gap suits a
// picture with text; the switches ask for a wider one.
ui::Widget<HorizontalLayout> AddPanel(SceneObject& card, std::string name, float gap = ui::kGap) {
    return ui::CardRow(card, {.gap = gap}).Named(std::move(name)).Hidden();
}

void AddKeys(SceneObject& row, std::initializer_list<const char*> keys) {
    // A handheld player uses the touch controls, so the row gets no key caps and not even an empty
    // holder that would take up a gap.
    if (Device::Get().info.isHandheld) return;
    auto caps = ui::Row(row, {.gap = 8});
    for (const char* key : keys) hud::KeyCap(caps, key, kCapHeight);
}

SceneObject& AddControlPanel(SceneObject& card, std::string name, const char* drawing, const std::string& text,
                             std::initializer_list<const char*> keys) {
    auto panel = AddPanel(card, std::move(name));
    ui::Picture(panel, hud::Drawing(drawing, kPictureSize), Vec2{kPictureSize});
    // The text grows to fill the row, which pushes the key caps after it to the far end.
    ui::Body(panel, text).Left().Grow();
    AddKeys(panel, keys);
    return panel;
}

void AddGear(SceneObject& list, const char* drawing, const char* letter, const std::string& text, const char* key) {
    auto row = ui::Row(list);
    // The drawing is made at 104 and shown at 56, the height of a key cap, so that it lines up
    // with the key at the end of the row.
    auto gear = ui::Picture(row, hud::Drawing(drawing, kPictureSize), Vec2{kCapHeight});
    // A child of the picture, not of the row, so the letter lies over the drawing.
    ui::Body(gear, ui::Literal(letter)).Bold().Fill();
    ui::Body(row, text).Left().OneLine().Grow();
    AddKeys(row, {key});
}

SceneObject& AddGearPanel(SceneObject& card, const TutorialTextTranslations& ids) {
    auto panel = AddPanel(card, "GearPanel");
    auto list = ui::Column(panel, {.gap = 8}).Grow();
    // The letter on the gear and the key are separate arguments because they can differ: D already
    // steers right, so drive is on F, while reverse has R for both.
    AddGear(list, "gear_drive", "D", ids.gears_d_label, "F");
    AddGear(list, "gear_reverse", "R", ids.gears_r_label, "R");
    return panel;
}

SceneObject& AddSwitchesPanel(SceneObject& card) {
    // The gap of 72 between pairs against 16 within one shows which key belongs to which picture.
    auto panel = AddPanel(card, "AdditionalControlsPanel", 72);
    // Just the first entry names std::pair. It fixes the element type, and the others are
    // converted to it, so it can't be shortened like them.
    for (const auto& [drawing, key] : {std::pair{"horn", "H"}, {"lights", "L"}, {"wipers", "V"}}) {
        auto pair = ui::Row(panel, {.gap = 16});
        ui::Picture(pair, hud::Drawing(drawing, 64), {64, 64});
        AddKeys(pair, {key});
    }
    return panel;
}

}  // namespace

// The rows are added in the order of these calls. `card` becomes the parent of all of them, and
// the tutorial keeps the references.
void AddStepPanels(BusTutorialManager& tutorial, SceneObject& card) {
    const TutorialTextTranslations& ids = tutorial.textIDs;
    tutorial.acceleratorPanel =
        AddControlPanel(card, "AcceleratorPanel", "accelerator", ids.accelerator_intro, {"W", "↑"});
    tutorial.brakePanel = AddControlPanel(card, "BrakePanel", "brake", ids.brake_intro, {"S", "↓"});
    tutorial.steeringPanel = AddControlPanel(card, "SteeringPanel", "wheel", ids.steering_intro, {"A", "D", "←", "→"});
    tutorial.gearPanel = AddGearPanel(card, ids);
    tutorial.additionalControlsPanel = AddSwitchesPanel(card);
}

}  // namespace busline::onboarding
