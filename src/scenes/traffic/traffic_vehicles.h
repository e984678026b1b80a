#pragma once

#include <vector>

#include "art/traffic/traffic.h"
#include "engine/core/scene_object.h"

namespace busline {

/// A vehicle that drives as soon as it is given a lane. Any thread may ask for the template.
ObjectTemplate TrafficVehicleTemplate(art::TrafficKind kind, int color);
/// Every shape in every colour, the common ones more than once.
std::vector<ObjectTemplate> TownVehicleTemplates();

}  // namespace busline
