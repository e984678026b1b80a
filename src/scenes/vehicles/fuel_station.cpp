/*
 * Sets up a fuel sales point under a forecourt: a trigger box, the station component, a coin burst
 * and a looping pump sound. The station is given the burst and the sound source, and this code
 * starts neither.
 */
#include "scenes/vehicles/fuel_station.h"

#include "art/sounds/sounds.h"
#include "art/tools/painter.h"
#include "scenes/widgets/theme.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

ParticleSystem& AddCoinBurst(SceneObject& forecourt, float height) {
    // The height passed in is that of the sales box, so a box 4 high bursts its coins 4 up, with
    // the emitter facing upwards.
    auto& coins = forecourt.AddChild("CoinBurst", kUp * height, LookRotation(kUp, kForward)).Add<ParticleSystem>();
    coins.material = MakeMaterial({.name = "Coin",
                                   .shader = shaders::kUnlit,
                                   .color = ui::kGold,
                                   .texture = art::SoftSpot(),
                                   .blend = Blend::Cutout});
    coins.playsOnEnable = false;
    coins.speed = {2, 4};
    coins.size = {0.4f, 0.4f};
    // A coin thrown straight up at 4 peaks after 4 / 9 = 0.44 s, about 0.9 above its start.
    coins.acceleration = {0, -9, 0};
    return coins;
}

}  // namespace

FuelStationTrigger& AddFuelSales(SceneObject& forecourt, Vec3 size) {
    SceneObject& sales = forecourt.AddChild("FuelSales");
    AddTriggerBox(sales, size);

    FuelStationTrigger& station = sales.Add<FuelStationTrigger>();
    station.enableDrainTest = false;
    station.coinBurstEffect = AddCoinBurst(sales, size.y);
    station.pumpSound = sales.Add<AudioSource>();
    station.pumpSound->clip = art::sounds::FuelPumpLoop();
    station.pumpSound->loop = true;
    return station;
}

}  // namespace busline
