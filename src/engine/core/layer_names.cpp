/*
 * Turns a layer's spelling into its enum value by its position in a table: "Water" at index 7
 * gives `Layer::Water`.
 */
#include "engine/core/layer_names.h"

#include <algorithm>
#include <array>

namespace busline {

std::optional<Layer> LayerNamed(std::string_view name) {
    static constexpr std::array kNames{"Default", "IgnoreRaycast", "UI",     "Ground",  "Buildings", "Props",
                                       "Foliage", "Water",         "Player", "Traffic", "People",    "Minimap"};
    // Checks the count only; the names must also stay in the enum's order.
    static_assert(kNames.size() == static_cast<size_t>(Layer::Minimap) + 1);
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Layer>(found - kNames.begin());
}

}  // namespace busline
