#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// Synthesises the sounds ahead of `BuildRain`. Any thread may call it.
void PrepareRain();
/// The template of a downpour.
void BuildRain(SceneObject& root);

}  // namespace busline
