#include "bench.h"
#include "drive.h"
#include "support/driver.h"
#include "support/town_routes.h"

namespace busline::bench {
namespace {

void DriveTheCity(float seconds) {
    const auto tour = [] { return TourOfStops(art::MapLayout::Load("map1"), Driver::Bus().WorldPose()); };
    MeasureDrive(kCityMap, tour, seconds, {{"DisableMissions_Map1", 1}});
}

const Scenario kCityDrive{"city-drive", DriveTheCity};

}  // namespace
}  // namespace busline::bench
