#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline {

/// Marks a piece of landscape. The renderers below it draw it: trees on `Layer::Foliage`, details on `Layer::Props`.
class Terrain : public Component {
public:
    struct TreePrototype {
        std::string name;
        Model model;
    };

    MaterialPtr materialTemplate;
    std::vector<TreePrototype> treePrototypes;
    float treeDistance = 1000;  ///< Metres.
    float detailDistance = 1000;

    /// Stored only: the ground has one level of detail, and the trees no billboards.
    float heightmapPixelError = 5;
    float basemapDistance = 1000;
    float treeBillboardStart = 1000;
    float detailDensity = 1;

    /// Draws no tree or detail beyond its distance. It runs by itself in the first frame.
    void ApplyDistances() const;

private:
    void OnStart() override { ApplyDistances(); }
};

}  // namespace busline
