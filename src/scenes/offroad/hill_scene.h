#pragma once

#include "art/hills/hill_layout.h"
#include "art/map_textures.h"
#include "engine/core/scenes.h"

namespace busline {

/// Generates the hill road and its timed run. For a worker thread.
SceneBuilder PrepareHills(art::HillLayout layout, art::HillTextures textures, PrepareProgress& progress);

}  // namespace busline
