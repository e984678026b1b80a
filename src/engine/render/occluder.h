#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/scene_object.h"

namespace busline {

/// Says where the world cannot be seen through, so that what stands behind is not drawn at all: the blocks of the
/// `MeshRenderer` beside it, or land.
class Occluder : public Component {
public:
    /// In world space. It is upright, and reaches down to the ground.
    struct Block {
        Pose pose;
        Vec3 size{1};
    };

    /// Land that is solid beneath its surface, given by the heights of a grid of points in world space. Between four
    /// points that make a square, the surface lies nowhere below the lowest of them.
    class Ground {
    public:
        Ground() = default;
        /// `heights` in metres above the world's zero, row by row along x from the point at `corner`, the rows along z.
        Ground(Vec2 corner, float spacing, IVec2 points, std::span<const float> heights);

        /// The least height of the square that the place lies in, if it lies in one.
        std::optional<float> LowestAt(Vec2 place) const;
        /// The greatest, for what must stand above the land.
        std::optional<float> HighestAt(Vec2 place) const;
        float Spacing() const { return spacing; }
        bool IsEmpty() const { return lowest.empty(); }

    private:
        std::optional<size_t> SquareAt(Vec2 place) const;

        Vec2 corner{0};
        float spacing = 1;
        IVec2 squares{0};
        std::vector<float> lowest;  ///< Square by square, row by row.
        std::vector<float> highest;
    };

    std::vector<Block> blocks;
    Ground ground;
};

}  // namespace busline
