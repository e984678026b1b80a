/*
 * Creates one tagged object per waypoint and only then the router, so the points exist before it
 * looks.
 */
#include "support/town_gps.h"

#include "engine/core/scenes.h"

namespace busline {

GPSStyleMinimapRouter& AddTownGps(const art::RoadNetwork& network) {
    for (const Vec3 point : network.Waypoints()) Scenes::Active().Create("WayPoint", point).SetTag(kWaypointTag);
    return CreateObject("GPS").Add<GPSStyleMinimapRouter>();
}

}  // namespace busline
