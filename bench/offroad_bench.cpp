#include "bench.h"
#include "drive.h"
#include "support/hill_route.h"

namespace busline::bench {
namespace {

const Scenario kOffroadDrive{"offroad-drive", [](float seconds) { MeasureDrive(kOffroadMap, OffroadRoute, seconds); }};

}  // namespace
}  // namespace busline::bench
