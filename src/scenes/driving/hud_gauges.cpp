#include "game/bus/fuel/fuel_hud.h"
#include "kits/vehicle/controls/speed_dial.h"
#include "scenes/driving/hud_parts.h"

namespace busline::hud {
namespace {

constexpr float kSpeedSize = 248;
constexpr float kFuelSize = 168;
constexpr float kGaugeHeight = 24;
/// The dials stand this far from the middle, where they leave the back of the bus in view.
constexpr float kBesideBus = 168;
constexpr float kReadingWidth = 2 * kBesideBus;
constexpr int kNumberStep = 20;
constexpr float kNumberRadius = 76;

ui::Widget<Label> Figure(SceneObject& parent, std::string text, float size, Vec2 place) {
    return ui::Value(parent, std::move(text)).TextSize(size).Tint(kWhite).At(ui::kCenter, place);
}

ui::Widget<Image> Dial(SceneObject& parent, const std::string& drawing, float size) {
    return ui::Picture(parent, Drawing(drawing, size), Vec2{size});
}

/// A needle drawn over the whole face of a dial, but shown only where it has any colour, as it turns about the face's
/// middle: the interface then draws again only what it sweeps over.
ui::Widget<Image> Needle(SceneObject& face, const std::string& drawing, float size) {
    const SpritePtr sprite = TrimmedDrawing(drawing, size);
    const Rect part = sprite ? sprite->uv : Rect{{0, 0}, {1, 1}};
    auto needle = ui::Picture(face, sprite, Vec2{size} * part.Size());
    needle.Transform().SetPivot((Vec2{0.5f} - part.min) / part.Size());
    return needle;
}

void AddSpeedDial(SceneObject& parent) {
    auto face = Dial(parent, "speed_dial", kSpeedSize)
                    .Named("SpeedDial")
                    .At(ui::kBottom, {-kBesideBus - kSpeedSize / 2, kGaugeHeight});
    auto& dial = face.Add<SpeedDial>();
    for (int speed = 0; speed <= static_cast<int>(dial.fullScale); speed += kNumberStep) {
        const float angle = dial.sweep * (static_cast<float>(speed) / dial.fullScale - 0.5f) * kDegToRad;
        Figure(face, std::to_string(speed), 18, Vec2{std::sin(angle), std::cos(angle)} * kNumberRadius)
            .Tint(ui::kMuted);
    }
    dial.needle = Needle(face, "speed_needle", kSpeedSize);
    dial.speedText = Figure(face, "0", ui::kTitleText, {0, 7}).Named("Speed");
    Figure(face, "km/h", 17, {0, -27}).Tint(ui::kMuted);
    dial.gearText = Figure(face, "D1", ui::kBodyText, {0, -82}).Named("Gear").Tint(ui::kGold);
}

/// The plate that joins the two dials into one instrument. Its ends lie under them.
SceneObject& AddConsole(SceneObject& parent) {
    auto console = ui::Shape(parent, ui::kNavy, {2 * kBesideBus + kFuelSize, 72}, 16).Named("TripComputer");
    console->borderWidth = ui::kHairlineWidth;
    console->borderColor = Grey(1, 0.3f);
    return console.At(ui::kBottom, {0, kGaugeHeight + 4});
}

void AddFuelGauge(SceneObject& parent, SceneObject& console) {
    auto face = Dial(parent, "fuel_dial", kFuelSize)
                    .Named("FuelGauge")
                    .At(ui::kBottom, {kBesideBus + kFuelSize / 2, kGaugeHeight});
    auto& gauge = face.Add<FuelHUD_FromOstrel>();
    // The needle takes the shorter way round, so the sweep stays just under a half turn.
    gauge.emptyZ = 88;
    gauge.fullZ = -88;
    ui::Picture(face, Drawing("pump", 32), {28, 28}).Tint(ui::kMuted).At(ui::kCenter, {0, 34});
    gauge.lowFuelIcon = ui::Picture(face, Drawing("pump", 32), {28, 28}).Tint(ui::kRed).At(ui::kCenter, {0, 34});
    gauge.fuelNeedle = Needle(face, "fuel_needle", kFuelSize);
    gauge.fuelPercentText = Figure(face, "", ui::kSmallText, {0, -28}).Named("FuelPercent");
    gauge.fuelLitersText = Figure(face, "", 18, {0, -54}).Tint(ui::kMuted);
    gauge.dteText = Figure(console, "", ui::kSmallText, {0, 14}).Size(kReadingWidth, 32).Tint(ui::kGold);
    gauge.fuelRateText = Figure(console, "", 22, {0, -16}).Size(kReadingWidth, 28).Tint(ui::kMuted);
}

}  // namespace

void AddGauges(SceneObject& parent) {
    SceneObject& console = AddConsole(parent);
    AddSpeedDial(parent);
    AddFuelGauge(parent, console);
}

}  // namespace busline::hud
