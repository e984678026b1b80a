#pragma once

#include "engine/core/scene.h"

namespace busline {

class MapManager;

/// Teaches the content system to build each kind of map and piece that the bundles hold.
void RegisterMapLoaders();

/// The manager of a scene's pieces with its loading panel. It loads nothing by itself.
MapManager& AddMapManager(Scene& scene);

}  // namespace busline
