/*
 * Picks a brightness from the selector, the brake or the headlights, and eases the glass's
 * emission towards it like a filament warming and cooling.
 */
#include "kits/vehicle/addons/vehicle_lamp.h"

#include "engine/core/clock.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

constexpr float kTailGlow = 0.4f;
constexpr float kBrakeSwitchTravel = 0.1f;
constexpr float kFilamentSharpness = 25;

}  // namespace

void VehicleLamp::OnFrame() {
    if (!Car() || !glass) return;
    glow = Lerp(glow, WantedGlow(*Car()), Damp(kFilamentSharpness, Time::Delta()));
    glass->overrides.emissionColor = color.Shaded(glow);
}

float VehicleLamp::WantedGlow(const CarController& vehicle) const {
    if (role == Role::Reverse)
        return vehicle.GetGearbox() && vehicle.GetGearbox()->Selector() == GearSelector::R ? 1 : 0;
    // The brake is tested before the headlights, since it has to outshine the tail glow when both
    // apply.
    if (vehicle.Inputs() && vehicle.Inputs()->brake > kBrakeSwitchTravel) return 1;
    return vehicle.Lights() && vehicle.Lights()->lowBeam ? kTailGlow : 0;
}

}  // namespace busline
