/*
 * Keeps a grid of unit squares with the strongest use claimed for each, and tells for a place or a
 * turned plot what is there, so that builders and planters can keep out of each other's way.
 */
#include "art/city/plan/land_use.h"

namespace busline::art {

// `squares` is sized from `size`, so `size` has to be declared before it.
LandUse::LandUse(Rect area) : origin(area.min), size(area.Size()), squares(static_cast<size_t>(size.x) * size.y) {}

void LandUse::ForEachSquare(Vec2 center, float reach, const std::function<void(Vec2, Use&)>& visit) {
    const IVec2 low = glm::max(IVec2{center - origin - reach}, 0);
    const IVec2 high = glm::min(IVec2{center - origin + reach} + 1, size);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) visit(origin + Vec2(x, y) + 0.5f, squares[y * size.x + x]);
    }
}

void LandUse::Claim(const Plot& plot, Use use) {
    const Vec2 center = ToPlan(plot.Center());
    const Vec2 right = ToPlan(plot.pose.Right());
    const Vec2 back = ToPlan(plot.pose.Forward());
    const Vec2 half = Vec2{plot.width, plot.depth} / 2.0f;
    // Half the diagonal reaches every corner however the plot is turned; a square counts if its
    // middle is inside.
    ForEachSquare(center, Length(half), [&](Vec2 middle, Use& square) {
        const Vec2 offset = middle - center;
        if (std::abs(Dot(offset, right)) <= half.x && std::abs(Dot(offset, back)) <= half.y)
            square = std::max(square, use);
    });
}

void LandUse::Claim(Vec2 center, float radius, Use use) {
    ForEachSquare(center, radius, [&](Vec2 middle, Use& square) {
        if (LengthSquared(middle - center) <= radius * radius) square = std::max(square, use);
    });
}

Use LandUse::At(Vec2 place) const {
    // Rounded down, so that 0.5 before the origin gives -1 and counts as outside, not as square 0.
    const IVec2 square{glm::floor(place - origin)};
    const bool isInside = square.x >= 0 && square.y >= 0 && square.x < size.x && square.y < size.y;
    return isInside ? squares[square.y * size.x + square.x] : Use::Reserved;
}

std::vector<Use> LandUse::UsesIn(const Plot& plot) const {
    // Samples lie at most one unit apart, edges included: 4 by 4 takes 25. At least one step keeps
    // the list from being empty, which Strongest and Weakest rely on.
    const IVec2 steps = glm::max(IVec2{glm::ceil(Vec2{plot.width, plot.depth})}, 1);
    std::vector<Use> uses;
    for (int z = 0; z <= steps.y; ++z) {
        for (int x = 0; x <= steps.x; ++x) {
            const Vec2 share = Vec2(x, z) / Vec2{steps};
            uses.push_back(
                At(ToPlan(plot.pose.TransformPoint({(share.x - 0.5f) * plot.width, 0, share.y * plot.depth}))));
        }
    }
    return uses;
}

Use LandUse::Strongest(const Plot& plot) const { return std::ranges::max(UsesIn(plot)); }
Use LandUse::Weakest(const Plot& plot) const { return std::ranges::min(UsesIn(plot)); }

}  // namespace busline::art
