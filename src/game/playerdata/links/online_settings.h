#pragma once

#include <string>
#include <string_view>

#include "engine/core/statics.h"

namespace busline {

/// The built-in paths on the game server.
namespace ServerPath {
inline constexpr std::string_view kEndpoints = "/games/lk/velmora/v3/endpoints.json";
inline constexpr std::string_view kGetProfile = "/games/lk/velmora/config/profile/getProfile.php";
inline constexpr std::string_view kSetProfile = "/games/lk/velmora/config/profile/setProfile.php";
inline constexpr std::string_view kLeaderboard = "/games/lk/velmora/api/v1/leaderboard.php";
inline constexpr std::string_view kRank = "/games/lk/velmora/api/v1/rank.php";
inline constexpr std::string_view kProbe = "/probe";
inline constexpr std::string_view kCatalog = "/content/catalog_1.0.3.json";
inline constexpr std::string_view kStorePage = "/pages/update";
}  // namespace ServerPath

/// The game's addresses and service identifiers.
struct OnlineSettings {
    std::string serverUrl;  ///< The game server's base address.
    // An empty address stands for the game server's own.
    std::string probeUrl;
    std::string catalogUrl;
    std::string storePageUrl;

    std::string mediationAppKey = "100200300";
    std::string mediationAdUnitId = "buslinerewarded1";
    std::string fallbackAdUnitId = "local-0000000000000001/0000000001";
    std::string pushAppId = "00000000-0000-4000-8000-000000000001";
    std::string analyticsKey = "busline";

    /// `OnServer(ServerPath::kRank)`.
    std::string OnServer(std::string_view path) const {
        return serverUrl.substr(0, serverUrl.find_last_not_of('/') + 1).append(path);
    }

    std::string Probe() const { return probeUrl.empty() ? OnServer(ServerPath::kProbe) : probeUrl; }
    std::string Catalog() const { return catalogUrl.empty() ? OnServer(ServerPath::kCatalog) : catalogUrl; }
    std::string StorePage() const { return storePageUrl.empty() ? OnServer(ServerPath::kStorePage) : storePageUrl; }
};

/// Set once the engine is up, before the first scene.
inline Static<OnlineSettings> onlineSettings;

}  // namespace busline
