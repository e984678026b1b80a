#pragma once

#include "art/depot/depot.h"

namespace busline::art {

/// The hall reaches this far from the origin along x and along z.
inline constexpr float kDepotReach = 19;

/// Floor and turntable.
Model DepotFloor();
Model DepotHall();
/// What stands along the back wall and between the columns.
Model DepotWorkshop();

}  // namespace busline::art
