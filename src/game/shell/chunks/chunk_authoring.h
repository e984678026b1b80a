#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// Records how a city was split into chunks. It has nothing to do while the game runs.
class CityChunker : public Component {
public:
    Ref<SceneObject> cityRoot;
    int gridX = 6;
    int gridZ = 6;

private:
    void OnCreate() override { SetEnabled(false); }
};

/// Reduces its chunk to one mesh for each material.
class SafeChunkCombiner : public Component {
public:
    /// A renderer whose name holds one of these, in any case, is left as it is.
    std::vector<std::string> ignoreNames{"Road", "road", "Tree",  "tree", "Traffic",
                                         "Car",  "Tire", "Wheel", "Bus",  "Vehicle"};

    void CombineChunk();
};

}  // namespace busline
