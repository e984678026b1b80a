#pragma once

#include "engine/core/saved_settings.h"

namespace busline {

/// The player's choice of quality level; 0 is the lowest.
inline const SavedKey<int> kGraphicsQuality{"GFX_QUALITY", 0};

}  // namespace busline
