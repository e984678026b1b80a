#pragma once

#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace busline {

struct SceneBindingEvents {
    /// With the playable scene, once it is loaded beside the world scene and active.
    static inline StaticEvent<Scene&> OnLevelLoaded;

    static void RaiseLevelLoaded(Scene& level) { OnLevelLoaded.Raise(level); }
};

}  // namespace busline
