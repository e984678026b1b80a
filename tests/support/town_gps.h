#pragma once

#include "art/city/plan/road_network.h"
#include "game/missions/guidance/gps_style_minimap_router.h"

namespace busline {

/// Lays a town's waypoints in the active scene, and nothing else of it, and gives a GPS that has yet to look at them.
GPSStyleMinimapRouter& AddTownGps(const art::RoadNetwork& network);

}  // namespace busline
