#include "bench.h"
#include "drive.h"
#include "support/driver.h"
#include "support/town_routes.h"

namespace busline::bench {
namespace {

void DriveTheCity(float seconds) {
    MeasureDrive(
        kCityMap, [] { return TourOfStops(art::MapLayout::Load("map1"), Driver::Bus().WorldPose()); }, seconds);
}

const Scenario kCityDrive{"city-drive", DriveTheCity};

}  // namespace
}  // namespace busline::bench
