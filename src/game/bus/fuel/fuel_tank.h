#pragma once

#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// Burns fuel by the engine's revs, and stops the engine when it runs dry.
class Ostrel_FuelTank : public VehicleAddOn {
public:
    float fuelTankCapacity = 60;  ///< Litres in the tank now.
    float fuelTankFillAmount = 1;
    float fuelConsumption = 20;  ///< At 20, a thousand revs burn 36 litres an hour.
    float currentFuelConsumption = 0;
    float fuelTankCapacityDefault = 60;  ///< The full tank: what it holds when it starts.
    bool stopEngine = true;

    float MaxCapacity() const { return fuelTankCapacityDefault; }
    float Fraction() const { return MaxCapacity() > 0 ? Clamp01(fuelTankCapacity / MaxCapacity()) : 0; }
    float MissingLiters() const { return std::max(0.0f, MaxCapacity() - fuelTankCapacity); }

    /// Gives the litres that went in.
    float RefillLiters(float liters);
    void Refill() { fuelTankCapacity = MaxCapacity(); }
    /// One frame's worth at so many litres a second.
    void Refill(float amountOfFuel);
    /// A tank has nothing to reset when its vehicle is.
    void Reload() {}

private:
    void OnStart() override { fuelTankCapacityDefault = fuelTankCapacity; }
    void OnFrame() override;
};

}  // namespace busline
