#pragma once

#include "kits/vehicle/driver_inputs.h"
#include "kits/vehicle/gearbox.h"

/// Where the on-screen controls meet the active player vehicle. Without one, the commands do nothing.
namespace busline::VehicleInputManager {

/// What the player asks for, unsmoothed. It stays as written, so whoever writes it clears it when disabled.
DrivingControls& Controls();

void StartEngine();
void StopEngine();
void ToggleEngine();
void SelectGear(GearSelector position);
/// +1 is one gear up.
void ShiftGear(int steps);
void ToggleLowBeam();
void ToggleHighBeam();

}  // namespace busline::VehicleInputManager
