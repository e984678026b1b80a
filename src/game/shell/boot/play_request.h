#pragma once

#include <string>
#include <string_view>

#include "engine/core/saved_settings.h"

// Whoever wants a map played saves a request and loads the world scene, whose `GameBootstrap` consumes it.
namespace busline {

inline const SavedKey<std::string> kNextPlayableScene{"NextPlayableScene"};
/// 1: a boot is asked for.
inline const SavedKey<int> kFromMenuFlow{"FromMenuFlow", 0};
/// 1: the map is downloadable content, not in the build.
inline const SavedKey<int> kUseFetchables{"UseFetchables", 0};

bool IsFetchableScene(std::string_view map);
bool IsPlayableMap(std::string_view scene);

/// Saves the request for `map` and lets the next load of the world scene boot it.
void RequestPlay(const std::string& map);

}  // namespace busline
