#pragma once

#include <string>

#include "engine/core/saved_settings.h"

namespace busline {

/// The weather that the player chose in the menu. Any other saved number counts as a dry day.
enum class EnvironmentMode { Sunny, Rainy, Night };

inline const SavedKey<int> kEnvironmentMode{"ENV_MODE", 0};

inline EnvironmentMode SavedEnvironmentMode() { return static_cast<EnvironmentMode>(kEnvironmentMode.Get()); }

inline std::string NameOf(EnvironmentMode mode) {
    switch (mode) {
        case EnvironmentMode::Sunny: return "Sunny";
        case EnvironmentMode::Rainy: return "Rainy";
        case EnvironmentMode::Night: return "Night";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace busline
