#pragma once

#include <span>

#include "engine/core/scene.h"

namespace busline {

/// Where the bus starts, and where a reset may put it.
void AddBusMarkers(Scene& scene, const Pose& spawn, std::span<const Pose> resetPoses);

}  // namespace busline
