#pragma once

#include "engine/core/scene.h"

namespace busline {

/// The managers that live from the first scene to the end of the game. In a scene that comes later, or again, they
/// remove themselves.
void AddPersistentManagers(Scene& scene);

}  // namespace busline
