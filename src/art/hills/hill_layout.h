#pragma once

#include "art/city/plan/map_layout.h"

namespace busline::art {

/// A hill road as its file describes it; docs/maps.md explains the file.
struct HillLayout {
    struct Lake {
        Vec3 center{0};  ///< On the water.
        float radius = 0;
    };
    struct Factory {
        PlaceName name;
        Vec2 at{0};  ///< A rough point on its side of the road.
    };

    uint64_t seed = 0;
    Rect bounds;  ///< Of all the land, in (x, z).
    PlaceName start;
    PlaceName finish;
    std::vector<Vec3> road;   ///< Its corners, which are rounded.
    std::vector<Vec3> river;  ///< Its surface, from the source down.
    std::vector<Vec3> spotHeights;
    std::vector<Lake> lakes;
    std::vector<Factory> factories;
    std::vector<Vec2> turbines;

    /// Throws `std::runtime_error`, saying what is wrong, for a malformed file.
    static HillLayout Parse(std::string_view json);
};

}  // namespace busline::art
