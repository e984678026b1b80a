#pragma once

#include <optional>
#include <string_view>

#include "engine/core/layers.h"

namespace busline {

/// The layer spelt as in `Layer`; nothing for any other name.
std::optional<Layer> LayerNamed(std::string_view name);

}  // namespace busline
