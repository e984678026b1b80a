#pragma once

#include "engine/core/scenes.h"

namespace busline {

/// The developers' test ground, for whatever no map or screen uses. Only --scene leads to it.
SceneRecipe WorkshopSceneRecipe();

}  // namespace busline
