/*
 * Keeps one shared reference to the player's vehicle; each call to the setter replaces the one
 * before.
 */
#include "kits/vehicle/scene_manager.h"

#include "engine/core/statics.h"

namespace busline::VehicleSceneManager {
namespace {

Static<Ref<CarController>> playerVehicle;

}  // namespace

CarController* ActivePlayerVehicle() { return *playerVehicle; }

void SetActivePlayerVehicle(CarController* vehicle) { *playerVehicle = vehicle; }

}  // namespace busline::VehicleSceneManager
