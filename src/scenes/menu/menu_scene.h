#pragma once

#include "engine/core/scenes.h"

namespace busline {

/// The main menu, in front of the player's bus in the depot.
SceneRecipe MenuSceneRecipe();

}  // namespace busline
