#pragma once

#include "scenes/maps/town.h"

namespace busline {

/// The GPS of a town: the round minimap at the top left of the HUD, and the full map that it opens.
SceneBuilder PrepareMinimap(const TownPtr& town);

}  // namespace busline
