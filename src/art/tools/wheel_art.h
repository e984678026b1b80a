#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline::art {

/// Modelled about its centre with the axle along x, hub outward: it takes its collider's pose as it is.
struct WheelArt {
    Model model;
    Vec3 center{0};
    float radius = 0;
    float width = 0;
};

}  // namespace busline::art
