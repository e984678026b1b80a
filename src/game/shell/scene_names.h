#pragma once

#include <array>
#include <string_view>

namespace busline {

inline constexpr const char* kEntryScene = "LogCheck";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kLoaderScene = "Loader";
inline constexpr const char* kMenuScene = "Menu2";
inline constexpr const char* kWorkshopScene = "Workshop";
/// Holds the bus, its cameras and its controls. One playable map is loaded beside it.
inline constexpr const char* kWorldScene = "Map 1";

/// The playable maps in the build.
inline constexpr const char* kCityMap = "Map1";
inline constexpr const char* kCoastMap = "Map 2";
/// The playable maps that are downloaded.
inline constexpr const char* kOffroadMap = "Offroad Map";
inline constexpr const char* kRozuzoruMap = "Rozuzoru Map";

/// One playable map. Everything that lists, boots, downloads or titles maps reads this table, so a new map is a row
/// here and a layout file.
struct PlayableMap {
    const char* scene;
    /// Its layout file in `resources/maps` for a map in the build, else the content key of its bundle.
    const char* source;
    bool isDownloaded = false;
    bool isTown = true;              ///< Stops and routes, and the city's draw settings.
    bool streamsByChunk = false;     ///< Its far scenery comes and goes by a grid of chunks, else by distance.
    const char* title = "";          ///< The text of its card, which the loading panel shows too.
    const char* downloadedKey = "";  ///< The saved flag that its bundle is here.
};

inline constexpr std::array kPlayableMaps{
    PlayableMap{.scene = kCityMap, .source = "map1", .streamsByChunk = true, .title = "CITY_MAP1"},
    PlayableMap{.scene = kCoastMap, .source = "map2", .title = "CITY_ROZUZORU"},
    PlayableMap{.scene = kRozuzoruMap,
                .source = "rozuzoru",
                .isDownloaded = true,
                .title = "CITY_GREATER_ROZUZORU",
                .downloadedKey = "MapDownloaded_Rozuzoru"},
    PlayableMap{.scene = kOffroadMap,
                .source = "offroad",
                .isDownloaded = true,
                .isTown = false,
                .title = "MODE_OFFROAD",
                .downloadedKey = "MapDownloaded_Offroad"},
};

/// Null for a scene that is no playable map.
constexpr const PlayableMap* FindPlayableMap(std::string_view scene) {
    for (const PlayableMap& map : kPlayableMaps) {
        if (map.scene == scene) return &map;
    }
    return nullptr;
}

/// The key of a downloaded map's bundle; any other scene is loaded by its own name.
constexpr std::string_view ContentKeyOf(std::string_view scene) {
    const PlayableMap* map = FindPlayableMap(scene);
    return map && map->isDownloaded ? map->source : scene;
}

/// The row of a map that the table is known to hold.
consteval const PlayableMap& PlayableMapNamed(std::string_view scene) { return *FindPlayableMap(scene); }

inline constexpr const char* kOffroadContentKey = PlayableMapNamed(kOffroadMap).source;
inline constexpr const char* kRozuzoruContentKey = PlayableMapNamed(kRozuzoruMap).source;

}  // namespace busline
