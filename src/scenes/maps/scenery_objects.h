#pragma once

#include <span>

#include "art/scenery/scenery.h"
#include "engine/core/scene_object.h"

namespace busline {

inline constexpr float kSceneryChunkSize = 2 * art::SceneryCell::kSize;

/// Draws the cells, in square groups under `parent` that are named "Chunk_x_z".
/// Nothing is drawn beyond `sight`.
void AddSceneryMeshes(SceneObject& parent, std::span<const art::SceneryCell> cells,
                      const art::SceneryMaterials& materials, float sight);

/// Makes the cells' roads, pavements and solids solid. Keep `parent` out of whatever is switched by distance.
void AddSceneryColliders(SceneObject& parent, std::span<const art::SceneryCell> cells);

}  // namespace busline
