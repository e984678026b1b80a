#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline::art {

inline constexpr float kRailGauge = 1.68f;

/// Its origin is level with the top of the rails under its middle, with z forward.
struct RailCarArt {
    Model model;
    Model shadow;
    float length = 0;  ///< Over the couplings: the distance from one car's place to the next.
    Bounds collisionBox;
};

/// Made once and kept; any thread may ask.
const RailCarArt& Locomotive();
const RailCarArt& RailCoach();

}  // namespace busline::art
