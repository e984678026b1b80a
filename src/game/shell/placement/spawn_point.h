#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace busline {

/// Marks where the bus starts in a level.
class SpawnPoint : public Component {
public:
    std::string tagHint;           ///< A name that a placement may ask for.
    Ref<SceneObject> spawnAnchor;  ///< Gives the pose in place of the point's own object.

    /// For a builder: takes the child named "SpawnAnchor", if there is one.
    void SetUp() { spawnAnchor = Owner().FindChild("SpawnAnchor"); }
    Pose Target() const { return (spawnAnchor ? *spawnAnchor : Owner()).WorldPose(); }
};

}  // namespace busline
