/*
 * Plans paths over a town's road network and removes traffic from the loaded town.
 */
#include "support/town_routes.h"

#include "engine/core/find.h"
#include "game/world/traffic/traffic_system.h"

namespace busline {
namespace {

/// The bus leaves the lane this far before the middle of the bay, and is straight again for the last stretch.
constexpr float kPullInLength = 22;
constexpr float kStraightLength = 8;

}  // namespace

art::Path TourOfStops(const art::MapLayout& layout, Pose from) {
    const art::RoadNetwork network(layout);
    art::Path tour;
    for (const std::string& id : layout.chain) {
        const Pose stop = network.StopNamed(id).pose;
        // The exchange hands over the previous pose and leaves this stop in `from`, so the legs
        // chain: start to first stop, first to second.
        tour.Append(network.Drive(std::exchange(from, stop), stop).Points());
    }
    return tour;
}

art::Path RouteIntoBay(const art::RoadNetwork& network, const Pose& from, std::string_view stopId) {
    const Pose bay = network.StopNamed(stopId).pose;
    const art::Path lanes = network.Drive(from, bay);
    art::Path route = lanes.Slice(0, std::max(lanes.Length() - kPullInLength, 0.0f));
    // A drive of 60 keeps 38 of its lanes, heads for a point 8 behind the bay's middle, then runs
    // straight in. One of 22 or less skips that point.
    if (lanes.Length() > kPullInLength) route.Append(std::array{bay.TransformPoint(-kForward * kStraightLength)});
    route.Append(std::array{bay.position});
    return route;
}

void ClearTheRoadsButTheSignals() {
    // Removes the system and the cars separately instead of the whole "Traffic" object, as
    // ClearTheRoads does.
    Destroy(FindFirst<Civis::TrafficSystem>());
    Destroy(FindNamed(Civis::kCarContainerName));
    Destroy(FindNamed("Railway"));
}

void ClearTheRoads() {
    for (const char* name : {"Traffic", "Railway"}) Destroy(FindNamed(name));
}

}  // namespace busline
