#pragma once

#include <string>
#include <string_view>

#include "engine/core/saved_settings.h"

// The player's progress in the saved settings.
namespace busline {

/// What the game server takes as a count. Anything below is damage, and is never sent.
inline constexpr SavedRange<int> kCount{.least = 0};

inline const SavedKey<int> kCoins{"coins", 0, kCount};
inline const SavedKey<int> kGems{"gems", 0, kCount};
/// Gathered toward the next level; it restarts from the remainder at each level-up.
inline const SavedKey<int> kXP{"xp", 0, kCount};
/// A level above the highest is kept as it is.
inline const SavedKey<int> kLevel{"level", 1, {.least = 1}};
/// The finished city route's index + 1.
inline const SavedKey<int> kLastMission{"lastmission", 0, kCount};
/// Kilometres.
inline const SavedKey<int> kTotalDistance{"totaldistance", 0, kCount};

/// Empty until the player has one; labels show `kDefaultPlayerName` then.
inline const SavedKey<std::string> kPlayerName{"name"};
inline constexpr const char* kDefaultPlayerName = "Player";
/// The identity that keys every request to the game server.
inline const SavedKey<std::string> kPhoneNumber{"number"};
inline const SavedKey<int> kAvatarIndex{"avatarindex", 0, kCount};
/// The English name and the id of the chosen avatar.
inline const SavedKey<std::string> kAvatarName{"avatarname"};
inline const SavedKey<std::string> kAvatarId{"avatar_id"};
/// 1 once the first drive is over. Stored files rely on the spelling.
inline const SavedKey<int> kFirstRunDone{"FristTimeUser", 0};

/// Owned items, as id lists. The defaults are the starter items.
inline const SavedKey<std::string> kOwnedBuses{"buses", "1"};
inline const SavedKey<std::string> kOwnedHorns{"horns", "1"};
inline const SavedKey<std::string> kOwnedPaints{"paints", "101"};

inline SavedKey<std::string> OwnedAccessories(std::string_view category) {
    return SavedKey<std::string>("acc_" + std::string(category));
}

inline SavedKey<std::string> OwnedInterior(std::string_view category) {
    return SavedKey<std::string>("int_" + std::string(category));
}

}  // namespace busline
