#pragma once

#include "engine/core/scenes.h"

namespace busline {

/// Every scene that ships with the game. It starts in the first.
std::vector<SceneRecipe> BuildList();

}  // namespace busline
