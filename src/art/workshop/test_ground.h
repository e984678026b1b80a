#pragma once

#include <vector>

#include "art/scenery/scenery.h"
#include "engine/render/mesh_renderer.h"

namespace busline::art {

/// A level apron among palms, with a marked lane that runs along z through the origin.
struct TestGroundArt {
    static constexpr float kReach = 600;  ///< Of the lawn, from the origin.

    Model ground;
    Model markings;
    std::vector<SceneryCell> scenery;
    SceneryMaterials materials;
};

/// Made once and kept. Any thread may ask.
const TestGroundArt& TestGround();

/// A freight container that stands on its origin and runs along z. Any paint number will do.
Model FreightContainer(int paint);
/// An arch over the lane.
Model Gantry(Color color);
Model GiantCoin();

}  // namespace busline::art
