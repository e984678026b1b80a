#include "scenes/maps/town.h"

namespace busline {

std::vector<TownFeature> TownFeatures() { return {}; }

}  // namespace busline
