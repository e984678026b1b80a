#pragma once

namespace busline {

/// Marks the root of the player's bus.
inline constexpr const char* kPlayerTag = "Player";

}  // namespace busline
