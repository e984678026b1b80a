#pragma once

#include <string_view>

namespace busline {

inline constexpr int kLongestPlayerName = 20;
inline constexpr int kLongestPhoneNumber = 15;

/// 2 to 20 UTF-16 units, in any script.
bool IsValidPlayerName(std::string_view name);
/// 7 to 15 digits, as the game server takes them.
bool IsValidPhoneNumber(std::string_view number);

}  // namespace busline
