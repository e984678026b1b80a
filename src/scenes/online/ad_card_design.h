#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// The template of the `AdCard`: a poster for the hill road, over everything else.
void BuildAdCard(SceneObject& root);

}  // namespace busline
