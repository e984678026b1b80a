/*
 * Reduces a grid of heights to the lowest and highest corner of each square, so that a query needs
 * only one lookup.
 */
#include "engine/render/occluder.h"

#include <algorithm>

namespace busline {

Occluder::Ground::Ground(Vec2 corner, float spacing, IVec2 points, std::span<const float> heights)
    : corner(corner), spacing(spacing), squares(glm::max(points - 1, 0)) {
    // Heights that do not match the grid leave no squares, so the land is empty and every query
    // gives nothing.
    if (heights.size() != static_cast<size_t>(points.x) * points.y || spacing <= 0) squares = IVec2{0};
    const size_t count = static_cast<size_t>(squares.x) * squares.y;
    lowest.reserve(count);
    highest.reserve(count);
    for (int y = 0; y < squares.y; ++y) {
        for (int x = 0; x < squares.x; ++x) {
            const auto at = [&](int dx, int dy) { return heights[static_cast<size_t>(y + dy) * points.x + x + dx]; };
            const auto [low, high] = std::minmax({at(0, 0), at(1, 0), at(0, 1), at(1, 1)});
            lowest.push_back(low);
            highest.push_back(high);
        }
    }
}

std::optional<size_t> Occluder::Ground::SquareAt(Vec2 place) const {
    const Vec2 steps = (place - corner) / spacing;
    // Written as a negated test so that a place that is not a number also counts as outside. The
    // far edges are outside too.
    if (!(steps.x >= 0 && steps.y >= 0 && steps.x < static_cast<float>(squares.x) &&
          steps.y < static_cast<float>(squares.y)))
        return std::nullopt;
    // With 3 squares a row, 10 metres wide from zero, the place (25, 12) lies in square 1 * 3 + 2
    // = 5.
    return static_cast<size_t>(steps.y) * squares.x + static_cast<size_t>(steps.x);
}

std::optional<float> Occluder::Ground::LowestAt(Vec2 place) const {
    const auto square = SquareAt(place);
    return square ? std::optional(lowest[*square]) : std::nullopt;
}

std::optional<float> Occluder::Ground::HighestAt(Vec2 place) const {
    const auto square = SquareAt(place);
    return square ? std::optional(highest[*square]) : std::nullopt;
}

}  // namespace busline
