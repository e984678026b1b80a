#pragma once

#include <optional>
#include <vector>

#include "art/map_textures.h"
#include "scenes/maps/town.h"

namespace busline {

/// How a town keeps far scenery switched off.
enum class TownCulling { ChunkGrid, Radius };

/// Generates a town, without the scenery of its layout's pieces, and paints its textures unless they are given. For a
/// worker thread.
SceneBuilder PrepareTown(std::string sceneName, art::MapLayout layout, TownCulling culling, PrepareProgress& progress,
                         std::optional<art::TownTextures> textures = {});
/// Generates the scenery of one of the layout's pieces, to be instantiated at the origin while its town is loaded. For
/// a worker thread.
ObjectTemplate PrepareTownPiece(const art::MapLayout& layout, std::string_view key);

/// The towns that the table of maps has in the build.
std::vector<SceneRecipe> TownRecipes();

}  // namespace busline
