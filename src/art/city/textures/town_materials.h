#pragma once

#include "art/city/textures/sign_atlas.h"
#include "art/scenery/scenery.h"

namespace busline::art {

/// Metres covered by one repeat of the asphalt, and of the paving along the kerb.
inline constexpr float kAsphaltTile = 7;
inline constexpr float kPavingTile = 4;
/// The paving's texture runs across the pavement; up to here it shows the striped kerb.
inline constexpr float kKerbU = 0.125f;

/// A map's own textures die with its scene, so once on the graphics card they need no copy in memory.
inline constexpr TextureOptions kTownTexture{.keepsPixels = false};

struct TownMaterials {
    SceneryMaterials day;
    MaterialPtr nightWalls;
    MaterialPtr nightSigns;
};

/// `signs` is the painted `SignAtlas` of the map.
TownMaterials PaintTownMaterials(Bitmap signs);

}  // namespace busline::art
