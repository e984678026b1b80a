#pragma once

#include "engine/content/content_asset.h"
#include "engine/render/bitmap.h"

/// The textures that belong to one map alone. A downloadable map's are painted by the build and travel in its bundle.
namespace busline::art {

/// Kinds of entry in the content's manifest.
inline constexpr const char* kTownContent = "town";
inline constexpr const char* kHillRoadContent = "hill-road";

struct TownTextures {
    Bitmap signs;
    Bitmap streetMap;
};

struct HillTextures {
    Bitmap signs;
    Bitmap gravel;
    Bitmap tea;
};

/// The files to pack beside a layout. None for a kind that is not a map.
BundleFiles PaintMapTextures(std::string_view kind, std::string_view layoutJson);

/// Both throw for a picture that is missing or damaged, which fails the load.
TownTextures ReadTownTextures(const ContentAsset& map);
HillTextures ReadHillTextures(const ContentAsset& map);

}  // namespace busline::art
