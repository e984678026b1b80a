#pragma once

#include "game/missions/career/mission_manager.h"

namespace busline {

/// A bay that glows, for an object that stands on the road in its middle.
ObjectTemplate GlowingBay(Color color);

/// Gives the controller its start and end markers, the arrow over the next stop and the pin over the route's end.
void AddMissionMarkers(MissionManager& manager);

}  // namespace busline
