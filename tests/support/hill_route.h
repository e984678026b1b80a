#pragma once

#include "art/hills/hill_road.h"

namespace busline {

/// The layout of the off-road map, from the bundle that the build packed.
art::HillLayout OffroadLayout();

/// Down the middle of the road, from where the bus starts to the far end.
art::Path OffroadRoute();

}  // namespace busline
