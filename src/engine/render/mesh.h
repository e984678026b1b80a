#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace busline {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Vec2 uv{0};
    Color32 color;  ///< Multiplies the material's colour: paint and baked shade.
};

/// Triangles, each clockwise seen from its front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// Triangles that never change, drawn with one material. Any thread may make one.
class Mesh {
public:
    explicit Mesh(MeshData meshData) : data(std::move(meshData)) {
        for (const Vertex& vertex : data.vertices) bounds.Include(vertex.position);
    }

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    int TriangleCount() const { return static_cast<int>(data.indices.size() / 3); }

private:
    MeshData data;
    Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace busline
