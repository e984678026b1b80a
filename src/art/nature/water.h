#pragma once

#include <span>

#include "engine/render/mesh_renderer.h"

namespace busline::art {

/// Rippled and glossy. Scrolling its texture makes it flow.
MaterialPtr WaterMaterial();

/// Level water through rows of points: the first row along the shore with the water on its left, each further row
/// farther out and deeper in colour.
MeshPtr WaterSheet(std::span<const std::vector<Vec3>> rows);

/// Lines of foam from a shore, given as above, out to `reach`. Moving its texture along v rolls them in and out.
Surface Surf(std::span<const Vec3> shore, Vec3 reach);

}  // namespace busline::art
