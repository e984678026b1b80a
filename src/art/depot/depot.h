#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline::art {

/// An open-sided hall by the sea, for daylight. The bus on show stands at the origin, facing along z. A camera may go
/// anywhere within `kClearRadius` of it; from its front left, the workshop wall and the beach are behind the bus.
struct DepotArt {
    static constexpr float kClearRadius = 16;
    /// With the sun at this compass heading, it shines in on the bus's front and on the workshop wall.
    static constexpr float kSunHeading = 325;

    Model ground;      ///< Floor, turntable, yard, beach and sea.
    Model hall;        ///< Must cast no shadow, or the bus stands in the dark.
    Model furnishing;  ///< Workshop, people, parked vehicles and trees.
};

/// Made once and kept. Any thread may ask.
const DepotArt& Depot();

}  // namespace busline::art
