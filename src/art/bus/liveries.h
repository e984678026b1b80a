#pragma once

#include <array>
#include <string>

#include "art/bus/skins.h"

namespace busline::art {

/// A paint scheme that fits any bus.
struct Livery {
    const char* id;
    const char* name;  ///< Written along the left side, and in Sinhala along the right.
    const char* nameSinhala;
    Color upper;  ///< Round the windows, and the middle of the roof.
    Color main;
    Color accent;
    /// SVG for half a bus. x runs from the middle of the front (0) over the side (100 to 900) to the middle of the
    /// rear (1000); y from the belt (0) down to the skirt (100). Nothing may cross x = 0 or x = 1000.
    std::string sweeps;
};

const std::array<Livery, kSkinCount>& Liveries();

}  // namespace busline::art
