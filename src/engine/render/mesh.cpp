/*
 * Measures a mesh once, when it is made, and divides its indices into parts with bounds of their
 * own.
 */
#include "engine/render/mesh.h"

namespace busline {

Mesh::Mesh(MeshData meshData) : data(std::move(meshData)) {
    for (const Vertex& vertex : data.vertices) bounds.Include(vertex.position);
    const auto end = static_cast<uint32_t>(data.indices.size());
    std::vector<uint32_t> starts{0};
    for (const uint32_t start : data.partStarts) {
        // Starts that repeat, go back or reach the end are dropped: of 0, 6, 6 and 12 in 12
        // indices, only 6 adds a part.
        if (start > starts.back() && start < end && starts.size() < kMostParts) starts.push_back(start);
    }
    starts.push_back(end);
    if (starts.size() == 2) {
        parts.push_back({0, end, bounds});
        return;
    }
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        Part& part = parts.emplace_back(Part{starts[i], starts[i + 1] - starts[i], {}});
        for (uint32_t at = part.firstIndex; at < starts[i + 1]; ++at) {
            part.bounds.Include(data.vertices[data.indices[at]].position);
        }
    }
}

}  // namespace busline
