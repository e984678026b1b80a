#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace busline {

/// Says where the `MeshRenderer` beside it cannot be seen through, so that what stands behind is not drawn at all.
class Occluder : public Component {
public:
    /// In world space. It is upright, and reaches down to the ground.
    struct Block {
        Pose pose;
        Vec3 size{1};
    };

    std::vector<Block> blocks;
};

}  // namespace busline
