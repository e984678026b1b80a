#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/handle.h"
#include "engine/render/gl/near_first.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"

namespace busline::gl {

/// Triangles on the graphics card.
class Geometry {
public:
    explicit Geometry(const MeshData& mesh);
    explicit Geometry(const Overlay& overlay);

    /// Reorders the triangles of each part of the mesh that it was made from, unless they already suit the heading.
    void SortFor(Heading heading, const Mesh& mesh);
    void Draw() const { Draw(0, indexCount); }
    void Draw(uint32_t firstIndex, uint32_t count) const;
    struct Drawn {
        int triangles = 0;
        int draws = 0;
    };
    /// Draws the parts in the mask, of the mesh that it was made from; given depths, it leaves out the faces that lie
    /// wholly nearer or deeper, along the heading of the last sorting, than those.
    Drawn Draw(const Mesh& mesh, PartMask parts, std::optional<std::pair<float, float>> depths) const;

private:
    Geometry(std::span<const std::byte> vertexBytes, size_t vertexCount, std::span<const uint32_t> indexList);
    void UploadIndices(std::span<const uint32_t> indexList) const;

    VertexArrayHandle layout;
    BufferHandle vertices;
    BufferHandle indices;
    uint32_t indexCount;
    /// Indices on the card take two bytes where they can, and four only where there are too many vertices for that.
    bool hasShortIndices;
    std::optional<Heading> sortedFor;
    /// Without its indices, which are on the card.
    NearFirstOrder order;
};

}  // namespace busline::gl
