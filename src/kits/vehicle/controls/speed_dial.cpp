/*
 * Eases the shown speed towards the active vehicle's, or towards 0 without one, and sets needle
 * and text from it.
 */
#include "kits/vehicle/controls/speed_dial.h"

#include "engine/core/clock.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {
namespace {

std::string GearName(const Gearbox& gearbox) {
    // The letters have to stand in the order of the selector's values.
    const char letter = "DNRP"[static_cast<int>(gearbox.Selector())];
    // Gears count from 0, so the first shows as D1.
    return gearbox.Selector() == GearSelector::D ? fmt::format("D{}", gearbox.CurrentGear() + 1) : std::string{letter};
}

}  // namespace

void SpeedDial::OnLateFrame() {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    shownSpeed = Lerp(shownSpeed, car ? std::abs(car->Speed()) : 0, Damp(sharpness, Time::Delta()));
    // At 0 km/h the needle stands at 120 degrees, at 60 upright and at 120 at -120; higher speeds
    // stay there.
    if (needle) needle->SetLocalEuler({0, 0, sweep * (0.5f - Clamp01(shownSpeed / fullScale))});
    if (speedText) speedText->text = std::to_string(RoundToInt(shownSpeed));
    if (gearText && car && car->GetGearbox()) gearText->text = GearName(*car->GetGearbox());
}

}  // namespace busline
