#pragma once

#include "scenes/vehicles/bus_model.h"

namespace busline {

/// Makes the bus's meshes and sounds, so that building it takes no time. Any thread may call it.
void PreparePlayerBus(art::BusKind kind);

/// Turns `root`, which is still being built, into the player's bus: tagged "Player", with its origin on the ground
/// under its middle and its engine off. It stands itself on the spawn point of each level that loads.
/// The object "Body/DriverEye" sways with the cab.
BusModel BuildPlayerBus(SceneObject& root, art::BusKind kind);

}  // namespace busline
