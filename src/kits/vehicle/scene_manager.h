#pragma once

#include "kits/vehicle/car_controller.h"

/// Knows which vehicle is the player's.
namespace busline::VehicleSceneManager {

/// The newest player vehicle, whether or not its controller is enabled; nothing once it is destroyed.
CarController* ActivePlayerVehicle();
void SetActivePlayerVehicle(CarController* vehicle);

}  // namespace busline::VehicleSceneManager
