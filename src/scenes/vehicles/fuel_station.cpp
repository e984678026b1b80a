#include "scenes/vehicles/fuel_station.h"

#include "art/sounds/sounds.h"
#include "art/tools/painter.h"
#include "scenes/widgets/widgets.h"

namespace busline {
namespace {

constexpr int kCanvasOrder = 5;
constexpr float kPanelWidth = 620;
constexpr float kPanelTop = 150;
constexpr float kMessageTop = 470;

void AddLevelBar(FuelStationTrigger& station, SceneObject& panel) {
    const ui::Progress bar = ui::ProgressBar(panel, {0, 28}, ui::kGreen);
    Slider& level = bar.track.Add<Slider>();
    level.interactable = false;
    level.lockedAlpha = 1;
    level.fill = bar.fill;
    station.fuelProgressBar = level;
    station.fillGlowEffect = bar.fill;
}

void AddPanel(FuelStationTrigger& station, SceneObject& canvas) {
    const auto panel = ui::Panel(canvas, {.size = {kPanelWidth, 0}, .gap = 16})
                           .Named("RefuelPanel")
                           .At(ui::kTop, {0, kPanelTop})
                           .Hidden();
    station.refuelUIPanel = panel;

    const auto heading = ui::Row(panel, {.gap = 16});
    ui::Icon(heading, "local_gas_station", 48, ui::kGold);
    ui::Body(heading, "FUEL_STATION_TITLE").Bold().Left().OneLine().Grow();
    station.currentFuelText = ui::Value(heading);
    AddLevelBar(station, panel);

    const auto prices = ui::Row(panel);
    station.costPerSecondText = ui::Caption(prices, "").Left().OneLine().Grow();
    station.totalCostText = ui::Body(prices, "").OneLine();
}

ParticleSystem& AddCoinBurst(SceneObject& forecourt, float height) {
    auto& coins = forecourt.AddChild("CoinBurst", kUp * height, LookRotation(kUp, kForward)).Add<ParticleSystem>();
    coins.material = MakeMaterial({.name = "Coin",
                                   .shader = shaders::kUnlit,
                                   .color = ui::kGold,
                                   .texture = art::SoftSpot(),
                                   .blend = Blend::Cutout});
    coins.playsOnEnable = false;
    coins.speed = {2, 4};
    coins.size = {0.4f, 0.4f};
    coins.acceleration = {0, -9, 0};
    return coins;
}

}  // namespace

FuelStationTrigger& AddFuelSales(SceneObject& forecourt, Vec3 size) {
    SceneObject& sales = forecourt.AddChild("FuelSales");
    BoxCollider& volume = sales.Add<BoxCollider>();
    volume.center = kUp * (size.y / 2);
    volume.size = size;

    FuelStationTrigger& station = sales.Add<FuelStationTrigger>();
    station.enableDrainTest = false;
    station.coinBurstEffect = AddCoinBurst(sales, size.y);
    station.pumpSound = sales.Add<AudioSource>();
    station.pumpSound->clip = art::sounds::FuelPumpLoop();
    station.pumpSound->loop = true;

    // A root of its own, so that the forecourt's place in the world does not reach the widgets.
    const auto canvas = ui::Canvas(forecourt.GetScene(), "FuelStationCanvas", kCanvasOrder);
    AddPanel(station, canvas);
    station.notEnoughCoinsText =
        ui::Title(canvas, "").Named("FuelMessage").Outlined().At(ui::kTop, {0, kMessageTop}).Hidden();
    return station;
}

}  // namespace busline
