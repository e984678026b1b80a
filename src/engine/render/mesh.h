#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/color.h"

namespace busline {

/// A direction of at most unit length in four bytes, ten bits a component, as the graphics card reads it: a
/// component is off by at most 1/1022. A town's meshes are most of what the game holds, and a third of each vertex
/// would otherwise be its normal.
class PackedNormal {
public:
    constexpr PackedNormal(Vec3 direction = kUp)  // NOLINT(google-explicit-constructor): stands in for a Vec3.
        : bits(Bits(direction.x) | Bits(direction.y) << 10 | Bits(direction.z) << 20) {}

    constexpr operator Vec3() const {  // NOLINT(google-explicit-constructor)
        return {Component(bits), Component(bits >> 10), Component(bits >> 20)};
    }
    constexpr bool operator==(const PackedNormal&) const = default;

private:
    static constexpr float kSteps = 511;

    static constexpr uint32_t Bits(float component) {
        if (component != component) return 0;  // Not a number, which no cast may take.
        const float scaled = std::clamp(component, -1.0f, 1.0f) * kSteps;
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): std::lround is not constexpr.
        const auto rounded = static_cast<int32_t>(scaled < 0 ? scaled - 0.5f : scaled + 0.5f);
        return static_cast<uint32_t>(rounded) & 0x3FF;
    }
    static constexpr float Component(uint32_t field) {
        const int32_t tenBits = static_cast<int32_t>(field & 0x3FF);
        return static_cast<float>(tenBits >= 512 ? tenBits - 1024 : tenBits) / kSteps;
    }

    uint32_t bits;
};

struct Vertex {
    Vec3 position{0};
    PackedNormal normal;
    Vec2 uv{0};
    Color32 color;  ///< Multiplies the material's colour: paint and baked shade.
};

/// Triangles, each clockwise seen from its front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Where each part but the first begins in `indices`, in order. A view leaves out a part that it cannot see, as it
    /// would a mesh of its own, so that one out of sight is not drawn only because its neighbour shows.
    std::vector<uint32_t> partStarts;
};

/// Triangles that never change, drawn with one material. Any thread may make one.
class Mesh {
public:
    /// Parts beyond these are drawn with the last.
    static constexpr size_t kMostParts = 32;

    struct Part {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Bounds bounds;
    };

    explicit Mesh(MeshData meshData);

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    int TriangleCount() const { return static_cast<int>(data.indices.size() / 3); }
    /// One for a mesh that is drawn whole or not at all.
    const std::vector<Part>& Parts() const { return parts; }

private:
    MeshData data;
    Bounds bounds;
    std::vector<Part> parts;
};

/// Of a mesh's parts, those to draw: the first is the lowest bit.
using PartMask = uint32_t;
/// The mesh as a whole, in one draw.
inline constexpr PartMask kAllParts = ~PartMask{0};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace busline
