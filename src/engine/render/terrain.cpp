/*
 * Caps how far trees and details below a terrain are drawn.
 */
#include "engine/render/terrain.h"

namespace busline {

void Terrain::ApplyDistances() const {
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const Layer layer = renderer->Owner().GetLayer();
        if (layer != Layer::Foliage && layer != Layer::Props) continue;
        // Only ever lowers the distance, so a renderer's own shorter limit stays.
        renderer->maxDistance =
            std::min(renderer->maxDistance, layer == Layer::Foliage ? treeDistance : detailDistance);
    }
}

}  // namespace busline
