#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// The checkpoint mission, for flat ground 8 m wide and 50 m long: a bay to wait in at the origin, a barrier 12 m
/// along z, the goal 36 m along, and the notice of the win.
void BuildCheckpointCourse(SceneObject& root);

}  // namespace busline
