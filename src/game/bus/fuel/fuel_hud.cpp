/*
 * Reads the active vehicle's fuel tank late in each frame and turns it into a needle angle,
 * percent, litres, consumption and range. Consumption is not read from the tank: it is worked out
 * from how far the litres fell since the last frame, then smoothed. MeasureRate therefore has to
 * run before DescribeEconomy, which uses its result.
 */
#include "game/bus/fuel/fuel_hud.h"

#include "engine/core/core.h"
#include "game/bus/fuel/fuel_tank.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {
namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kLeastRate = 1e-4f;
constexpr float kShortestFrame = 1e-4f;
constexpr const char* kNoDistance = "DTE: —";

}  // namespace

FuelEconomy DescribeEconomy(float litersPerHour, float speed, float litersLeft) {
    if (litersPerHour <= kLeastRate) return {"—", kNoDistance};
    // Standing or reversing gives no useful distance, and this also keeps the division below away
    // from zero speed.
    if (speed <= 1) return {fmt::format("{:.1f} L/h", litersPerHour), kNoDistance};
    // With 18 L/h at 60 km/h and 30 litres left, this gives 30 L/100km and 60 * 30 / 18 = 100 km.
    return {fmt::format("{:.1f} L/100km  |  {:.1f} L/h", litersPerHour / (speed / 100), litersPerHour),
            fmt::format("DTE: {} km", FloorToInt(speed * litersLeft / litersPerHour))};
}

void FuelHUD_FromOstrel::OnLateFrame() {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    const auto* tank = car ? car->AddOn<Ostrel_FuelTank>() : nullptr;
    if (!tank) return;

    const float fill = Clamp01(tank->fuelTankFillAmount);
    const float liters = std::max(tank->fuelTankCapacity, 0.0f);
    TurnNeedle(fill);
    MeasureRate(liters);
    const FuelEconomy economy = DescribeEconomy(emaRateLph, car->Speed(), liters);
    SetText(fuelPercentText, PercentText(fill));
    SetText(fuelLitersText, fmt::format("{:.1f} L", liters));
    SetText(fuelRateText, economy.rate);
    SetText(dteText, economy.distanceToEmpty);
    busline::SetEnabled(lowFuelIcon, fill <= lowFuelThreshold);
}

void FuelHUD_FromOstrel::TurnNeedle(float fill) const {
    if (!fuelNeedle) return;
    Vec3 angles = fuelNeedle->LocalEuler();
    angles.z = LerpAngle(angles.z, Lerp(emptyZ, fullZ, fill), Time::Delta() * needleFollowSpeed);
    fuelNeedle->SetLocalEuler(angles);
}

void FuelHUD_FromOstrel::MeasureRate(float liters) {
    const float before = std::exchange(lastCapacity, liters);
    // The first reading has nothing to compare with, so it is only stored.
    if (before < 0) return;
    const float frameTime = std::max(Time::Delta(), kShortestFrame);
    // Losing 0.0001 L in a 0.02 s frame is 18 L/h. Refuelling raises the level, which counts as
    // zero burn and not as a negative rate.
    emaRateLph =
        Lerp(emaRateLph, kSecondsPerHour / frameTime * std::max(before - liters, 0.0f), Damp(rateSmooth, frameTime));
}

}  // namespace busline
