/*
 * Builds the lower right corner of the driving HUD: a row of round switches for lights, wipers,
 * horn and engine, with the horn's chooser and the engine's prompts above it. Every piece is
 * placed from the right edge by Inset and from the bottom by the row's height, so the parts line
 * up without a layout. AddSwitches needs `hud.controls`, and stores the buttons in `hud`, from
 * where it takes some of them again to bind their keys.
 */
#include "art/sounds/sounds.h"
#include "engine/core/strings.h"
#include "game/bus/controls/engine_prompt.h"
#include "game/bus/controls/wiper_lamp.h"
#include "game/bus/equipment/bus_horn_controller.h"
#include "kits/vehicle/controls/dashboard_button.h"
#include "scenes/driving/hud_parts.h"

namespace busline::hud {
namespace {

constexpr float kSwitchSize = 104;
constexpr float kSwitchGap = 16;
constexpr float kRowHeight = 368;
// The first free height above the switches: 368 + 104 + 16 = 488.
constexpr float kAboveRow = kRowHeight + kSwitchSize + kSwitchGap;

/// From the right edge to the switch in that place, the engine's being 0.
constexpr float Inset(float place) { return ui::kMargin + place * (kSwitchSize + kSwitchGap); }

// The name serves twice: as the object's name and, in lower case, as the name of its drawing.
// "Lights" therefore needs a drawing called "lights".
ui::Widget<Button> AddSwitch(SceneObject& parent, const char* name, float place) {
    auto button = ui::RoundButton(parent, "", ui::Glass, kSwitchSize).Named(name);
    ui::Picture(button, Drawing(ToLower(name), 64), {60, 60});
    return button.At(ui::kBottomRight, {Inset(place), kRowHeight});
}

/// Lights the button from behind its icon.
SceneObject& AddGlow(SceneObject& button, Color color) {
    auto glow = ui::Shape(button, color, {0, 0}, kFullyRound).Named("Glow").Fill().Hidden();
    glow->bottomTint = Grey(0.75f);
    // The first sibling is drawn first, so the glow lies beneath the icon that was added before
    // it.
    glow.Object().SetSiblingIndex(0);
    return glow;
}

// Starts with the glow hidden; the component is given it as the thing to show when the switch is
// on.
void MakeDashboardButton(SceneObject& button, DashboardButton::Type type, Color litColor) {
    auto& dashboard = button.Add<DashboardButton>();
    dashboard.type = type;
    dashboard.shownWhenOn = AddGlow(button, litColor);
}

void AddHorn(DrivingHud& hud) {
    auto button = AddSwitch(*hud.controls, "Horn", 1);
    // No press sound of the button's own, which would mix with the horn.
    button->sound = nullptr;
    auto change = ui::RoundButton(*hud.controls, "swap_horiz", ui::Glass, 64).Named("ChangeHorn");
    // Centred over the horn: (104 - 64) / 2 = 20. Its lower edge is at 488 - 8 = 480, which is 8
    // above the horn's top at 472.
    change.At(ui::kBottomRight, {Inset(1) + 20, kAboveRow - 8});
    // The drawn button is small, to pass for a part of the horn's; the finger gets the usual room.
    ui::Shape(change, kClear).Fill(-12)->isTouchTarget = true;

    auto& horn = hud.controls->AddChild("HornSound").Add<BusHornController>();
    horn.tapHornClips = art::sounds::TapHorns();
    horn.holdHornClips = art::sounds::HoldHorns();
    horn.hornButton = button.Add<HornButton>();
    horn.changeHornButton = change;
    // The text ends at the horn's left edge, 20 clear of the chooser. Its middle is at 476 + 36 =
    // 512, the same as the chooser's at 480 + 32, so the two stand level.
    horn.hornNameLabel = ui::Body(*hud.controls, "")
                             .Named("HornName")
                             .TextSize(ui::kSmallText)
                             .Bold()
                             .Outlined()
                             .Right()
                             .Size(420, 72)
                             .At(ui::kBottomRight, {Inset(1) + kSwitchSize, kAboveRow - 12});
    hud.horn = button;
    hud.changeHorn = change;
}

// At 488 + 96 = 584 it clears the start prompt's arrow, which reaches from 484 to 580.
ui::Widget<HorizontalLayout> Notice(SceneObject& parent, const char* text, Color color, Color textColor) {
    auto notice = ui::Pill(parent, color).Height(80).At(ui::kBottomRight, {ui::kMargin, kAboveRow + 96});
    ui::Body(notice, text).Bold().OneLine().Tint(textColor);
    return notice;
}

void AddEngine(DrivingHud& hud) {
    // Made before the button, so that the prompts and the halo are drawn beneath it.
    SceneObject& prompts = ui::Page(*hud.controls, "EnginePrompt");
    auto button = ui::RoundButton(*hud.controls, "power_settings_new", ui::Danger, kSwitchSize).Named("Engine");
    button.Tagged("StartEngineButton").At(ui::kBottomRight, {Inset(0), kRowHeight});
    MakeDashboardButton(button, DashboardButton::Type::Start, ui::kGreen);
    // Keep this ahead of the lookup of the button's KeyBinding further down.
    BindKeys(button, {Key::E}, "E");

    SceneObject& start = ui::Page(prompts, "StartPrompt").Hidden();
    KeyCap(Notice(start, "HUD_ENGINE_OFF", ui::kGold, ui::kNavy), "E", 48);
    auto arrow = ui::Icon(start, "south", 80, ui::kGold).Outlined().Size(kSwitchSize, 96);
    arrow.At(ui::kBottomRight, {Inset(0), kAboveRow - 4});
    // Repeats the button's place and size, so the halo inside it is centred on the button.
    auto seat = ui::Node(start, "Seat").Size(kSwitchSize, kSwitchSize).At(ui::kBottomRight, {Inset(0), kRowHeight});

    // The component sits on the outer page, which stays active while either prompt is hidden.
    auto& prompt = prompts.Add<EnginePrompt>();
    prompt.startPrompt = start;
    prompt.emptyTankPrompt = Notice(prompts, "HUD_OUT_OF_FUEL", ui::kRed, kWhite).Hidden();
    prompt.engineKey = button.Part<KeyBinding>();
    prompt.halo = ui::Shape(seat, ui::kGold, Vec2{kSwitchSize}, kFullyRound);
    hud.engine = button;
    hud.enginePrompt = &prompts;
}

}  // namespace

void AddSwitches(DrivingHud& hud) {
    hud.lights = AddSwitch(*hud.controls, "Lights", 3);
    MakeDashboardButton(*hud.lights, DashboardButton::Type::Headlights, ui::kBlue);
    BindKeys(*hud.lights, {Key::L}, "L");

    hud.wipers = AddSwitch(*hud.controls, "Wipers", 2);
    // The wipers have a toggle and a lamp of their own instead of a DashboardButton, but the same
    // kind of glow.
    hud.wipers->Get<Button>()->Clicked.Add(&hud.wipers->Add<WiperButton>(), &WiperButton::Toggle);
    hud.wipers->Add<WiperLamp>().lamp = AddGlow(*hud.wipers, ui::kBlue);
    BindKeys(*hud.wipers, {Key::V}, "V");

    AddHorn(hud);
    // `hud.horn` is set by AddHorn, so the key can be bound only after it.
    BindKeys(*hud.horn, {Key::H}, "H");
    AddEngine(hud);
}

}  // namespace busline::hud
