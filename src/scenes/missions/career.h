#pragma once

#include "scenes/maps/town.h"

namespace busline {

/// The town's stops, and the chain of routes between them with its markers and screens.
SceneBuilder PrepareCareer(const TownPtr& town);

}  // namespace busline
