#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/net/json_record.h"

// What the leaderboard service sends, and how its figures read. Field names are the JSON members' names.
namespace busline {

/// One player's standing: an entry of the top list, or the answer about the player's own rank.
struct PlayerData {
    int rank = 0;
    std::string phone_number;
    std::string name;
    int coins = 0;
    int level = 0;
    int distance = 0;  ///< Kilometres.
    int avatarindex = 0;

    JSON_FIELDS(rank, phone_number, name, coins, level, distance, avatarindex)
};

struct PlayerLeaderboardData {
    std::string status;
    std::string message;
    std::vector<PlayerData> data;  ///< In display order.

    JSON_FIELDS(status, message, data)
};

struct PlayerRankResponse {
    std::string status;
    std::optional<PlayerData> data;

    JSON_FIELDS(status, data)
};

/// Nothing when the transfer fails or the reply cannot be read.
Task<std::optional<PlayerLeaderboardData>> RequestTopList(std::string url);
/// Without `data` when the transfer fails or the reply cannot be read.
Task<PlayerRankResponse> RequestRank(std::string url, std::string phoneNumber);

/// At most eight characters as a reader counts them, so a letter never loses its signs.
std::string FormatPlayerName(std::string_view name);
/// "999", "1.5K", "2.0M".
std::string FormatCoins(int coins);
std::string FormatDistance(int km);
/// Hides all but the last four digits.
std::string FormatPhoneNumber(std::string_view number);

}  // namespace busline
