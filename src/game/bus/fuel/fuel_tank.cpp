/*
 * Keeps the tank's litres between empty and full as fuel is added and burned. Each frame takes the
 * fill fraction first, so it shows the level before that frame's burn.
 */
#include "game/bus/fuel/fuel_tank.h"

#include "engine/core/clock.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

constexpr float kBurnPerRev = 0.05f;
constexpr float kLitersPerBurn = 1e-5f;

}  // namespace

float Ostrel_FuelTank::RefillLiters(float liters) {
    // A negative amount adds nothing, and callers can charge by the result when the tank takes
    // less than offered.
    const float added = Clamp(liters, 0, MissingLiters());
    fuelTankCapacity += added;
    return added;
}

void Ostrel_FuelTank::Refill(float amountOfFuel) { RefillLiters(amountOfFuel * Time::Delta()); }

void Ostrel_FuelTank::OnFrame() {
    fuelTankFillAmount = Fraction();
    VehicleEngine* engine = Car() ? Car()->GetEngine() : nullptr;
    if (!engine || !engine->isRunning) return;

    currentFuelConsumption = Time::Delta() * engine->rpm * fuelConsumption * kBurnPerRev;
    fuelTankCapacity -= currentFuelConsumption * kLitersPerBurn;
    // The engine stops only when a burn would go below zero, not on reaching it exactly.
    if (fuelTankCapacity >= 0) return;
    fuelTankCapacity = 0;
    if (stopEngine) engine->isRunning = false;
}

}  // namespace busline
