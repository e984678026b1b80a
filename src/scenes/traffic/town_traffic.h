#pragma once

#include "scenes/maps/town.h"

namespace busline {

/// The lanes, the traffic lights and the spawner, all under one object named "Traffic".
SceneBuilder PrepareTraffic(const TownPtr& town);
/// The train with its triggers and level crossings, in a town that has a railway.
SceneBuilder PrepareRailway(const TownPtr& town);

}  // namespace busline
