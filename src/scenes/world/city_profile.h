#pragma once

#include "engine/core/scene.h"

namespace busline {

/// Adds the profile that lightens the drawing of the towns, unless the game has it already.
void AddCityProfile(Scene& scene);

}  // namespace busline
