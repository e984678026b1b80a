#pragma once

namespace busline {

/// Marks the root of the player's bus.
inline constexpr const char* kPlayerTag = "Player";
/// The name of that object, whichever model the bus is.
inline constexpr const char* kPlayerBusName = "Bus";

}  // namespace busline
