#include "bench.h"
#include "drive.h"
#include "engine/render/quality.h"
#include "game/world/weather/environment_mode.h"
#include "support/driver.h"
#include "support/town_routes.h"

namespace busline::bench {
namespace {

template <EnvironmentMode weather, int quality>
void DriveTheCity(float seconds) {
    const auto tour = [] { return TourOfStops(art::MapLayout::Load("map1"), Driver::Bus().WorldPose()); };
    MeasureDrive(kCityMap, tour, seconds,
                 {{"DisableMissions_Map1", 1}, {"ENV_MODE", static_cast<int>(weather)}, {"GFX_QUALITY", quality}});
}

constexpr int kHighest = Quality::kLevelCount - 1;

const Scenario kCityDrive{"city-drive", DriveTheCity<EnvironmentMode::Sunny, 0>};
const Scenario kCityNight{"city-night", DriveTheCity<EnvironmentMode::Night, kHighest>};
const Scenario kCityRain{"city-rain", DriveTheCity<EnvironmentMode::Rainy, kHighest>};

}  // namespace
}  // namespace busline::bench
