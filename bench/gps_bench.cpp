#include <fmt/core.h>

#include <cstdlib>

#include "bench.h"
#include "support/test_engine.h"
#include "support/town_gps.h"

namespace busline::bench {
namespace {

constexpr int kSamples = 21;

/// The route's figure is that of the slowest of the city's chain. A route that is not found would time nothing but a
/// failure, so it ends the run instead.
void PlanRoutes(float /*seconds*/) {
    TestEngine game;
    const art::MapLayout layout = art::MapLayout::Load("map1");
    const art::RoadNetwork network(layout);
    GPSStyleMinimapRouter& gps = AddTownGps(network);
    Report("waypoints", static_cast<double>(network.Waypoints().size()));
    Report("graph-ms", MedianMilliseconds(kSamples, [&] { gps.BuildWaypointGraph(); }));

    double slowest = 0;
    for (size_t i = 1; i < layout.chain.size(); ++i) {
        const Vec3 from = network.StopNamed(layout.chain[i - 1]).pose.position;
        const Vec3 to = network.StopNamed(layout.chain[i]).pose.position;
        gps.ForceCleanRoutes();
        slowest = std::max(slowest, MedianMilliseconds(kSamples, [&] { gps.CalculateNewRoute(from, to); }));
        if (gps.FullRoutePoints().empty()) {
            fmt::print(stderr, "No route from {} to {}\n", layout.chain[i - 1], layout.chain[i]);
            std::exit(1);
        }
    }
    Report("route-ms", slowest);
}

const Scenario kGps{"gps", PlanRoutes};

}  // namespace
}  // namespace busline::bench
