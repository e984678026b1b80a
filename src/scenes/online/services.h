#pragma once

#include "engine/core/scene.h"

namespace busline {

/// For the entry scene: the link manager, the mediation ads, the start-up of every outside service, and the default
/// content catalog. What outlives the scene is made only the first time.
void AddOnlineServices(Scene& scene);

}  // namespace busline
