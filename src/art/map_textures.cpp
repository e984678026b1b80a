/*
 * Paints the textures of a map from its layout and packs them as PNG files, and reads them back
 * from a finished map. Both directions use the same file names, so a renamed file needs its map
 * packed again.
 */
#include "art/map_textures.h"

#include <fmt/format.h>

#include "art/city/town_art.h"
#include "art/hills/hill_art.h"

namespace busline::art {
namespace {

constexpr const char* kSignsFile = "signs.png";
constexpr const char* kStreetMapFile = "street-map.png";
constexpr const char* kGravelFile = "gravel.png";
constexpr const char* kTeaFile = "tea.png";

BundleFiles FilesOfTown(const MapLayout& layout) {
    const RoadNetwork network(layout);
    // The street map is a picture of the whole town, so the town's art is built here just to paint
    // it.
    return {{kSignsFile, SignAtlas(layout).Paint().EncodePng()},
            {kStreetMapFile, PaintTownPicture(layout, network, BuildTownArt(layout, network)).EncodePng()}};
}

BundleFiles FilesOfHills(const HillLayout& layout) {
    const HillTextures textures = PaintHillTextures(layout);
    return {{kSignsFile, textures.signs.EncodePng()},
            {kGravelFile, textures.gravel.EncodePng()},
            {kTeaFile, textures.tea.EncodePng()}};
}

Bitmap ReadPicture(const ContentAsset& map, std::string_view file) {
    // Decoding gives nothing for bytes that are no picture; the error then names the file and the
    // map.
    std::optional<Bitmap> picture = Bitmap::Decode(map.Read(file));
    if (!picture) throw std::runtime_error(fmt::format("{} of '{}' is not a picture", file, map.key));
    return std::move(*picture);
}

}  // namespace

BundleFiles PaintMapTextures(std::string_view kind, std::string_view layoutJson) {
    if (kind == kTownContent) return FilesOfTown(MapLayout::Parse(layoutJson));
    if (kind == kHillRoadContent) return FilesOfHills(HillLayout::Parse(layoutJson));
    return {};
}

TownTextures ReadTownTextures(const ContentAsset& map) {
    // The order must match the fields of the struct, as both are bitmaps and a swap would still
    // compile.
    return {ReadPicture(map, kSignsFile), ReadPicture(map, kStreetMapFile)};
}

HillTextures ReadHillTextures(const ContentAsset& map) {
    return {ReadPicture(map, kSignsFile), ReadPicture(map, kGravelFile), ReadPicture(map, kTeaFile)};
}

}  // namespace busline::art
