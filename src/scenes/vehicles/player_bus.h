#pragma once

#include "game/bus/equipment/bus_horn_controller.h"
#include "game/bus/reset/vehicle_reset_to_points.h"
#include "kits/vehicle/addons/aero_dynamics.h"
#include "scenes/vehicles/bus_model.h"

namespace busline {

/// What a builder may still want to wire up on the drivable bus.
struct PlayerBus : BusModel {
    BusHornController* horn = nullptr;  ///< Give it its buttons and its label.
    VehicleResetToPoints* reset = nullptr;
    Ostrel_AeroDynamics* aeroDynamics = nullptr;
    SceneObject* driverEye = nullptr;       ///< Sways with the cab.
    SceneObject* windscreenRain = nullptr;  ///< Switched off.
};

/// Makes the bus's meshes and sounds, so that building it takes no time. Any thread may call it.
void PreparePlayerBus(art::BusKind kind);

/// Turns `root`, which is still being built, into the player's bus: tagged "Player", with its origin on the ground
/// under its middle and its engine off. It stands itself on the spawn point of each level that loads.
PlayerBus BuildPlayerBus(SceneObject& root, art::BusKind kind);

}  // namespace busline
