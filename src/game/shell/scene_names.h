#pragma once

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

/// The playable maps that are downloaded, and their content keys.
inline constexpr const char* kOffroadMap = "Offroad Map";
inline constexpr const char* kOffroadContentKey = "offroad";
inline constexpr const char* kRozuzoruMap = "Rozuzoru Map";
inline constexpr const char* kRozuzoruContentKey = "rozuzoru";

}  // namespace busline
