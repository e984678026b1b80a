#include "engine/render/gl/near_first.h"

#include <algorithm>
#include <span>

namespace busline::gl {
namespace {

constexpr Vec3 kDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

/// Triangles in a row that share vertices. They stay together, or each would shade those vertices anew.
struct Run {
    std::span<const uint32_t> indices;
    float depth;  ///< The mean of its corners.
    float nearest;
    float deepest;
};

}  // namespace

Heading NearestHeading(Vec3 direction) {
    if (std::abs(direction.x) > std::abs(direction.z)) return direction.x > 0 ? Heading::East : Heading::West;
    return direction.z > 0 ? Heading::North : Heading::South;
}

Vec3 DirectionOf(Heading heading) { return kDirections[static_cast<size_t>(heading)]; }

NearFirstOrder::Range NearFirstOrder::Within(float nearest, float deepest) const {
    // Runs before the first that reaches the nearest depth lie wholly nearer, and so do all before them; likewise runs
    // from the first whose own and later faces all start beyond the deepest.
    const auto first = static_cast<uint32_t>(std::ranges::lower_bound(deepestSoFar, nearest) - deepestSoFar.begin());
    const auto end = static_cast<uint32_t>(std::ranges::upper_bound(nearestFrom, deepest) - nearestFrom.begin());
    if (first >= end) return {};
    return {starts[first], starts[end] - starts[first]};
}

NearFirstOrder NearFirst(const MeshData& mesh, Heading heading) {
    const Vec3 direction = DirectionOf(heading);
    const std::span all(mesh.indices);
    std::vector<Run> runs;
    for (size_t first = 0, end = 0; end + 3 <= all.size(); first = end) {
        uint32_t highest = 0;
        float depthSum = 0;
        Run run{.nearest = kFloatMax, .deepest = -kFloatMax};
        do {
            for (const uint32_t index : all.subspan(end, 3)) {
                highest = std::max(highest, index);
                const float depth = Dot(mesh.vertices[index].position, direction);
                depthSum += depth;
                run.nearest = std::min(run.nearest, depth);
                run.deepest = std::max(run.deepest, depth);
            }
            end += 3;
        } while (end + 3 <= all.size() && std::ranges::min(all.subspan(end, 3)) <= highest);
        run.indices = all.subspan(first, end - first);
        run.depth = depthSum / static_cast<float>(end - first);
        runs.push_back(run);
    }
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.depth, run.indices.data()); });

    NearFirstOrder order;
    order.indices.reserve(all.size());
    order.starts.reserve(runs.size() + 1);
    order.deepestSoFar.reserve(runs.size());
    order.nearestFrom.resize(runs.size());
    float deepest = -kFloatMax;
    for (const Run& run : runs) {
        order.starts.push_back(static_cast<uint32_t>(order.indices.size()));
        order.indices.insert(order.indices.end(), run.indices.begin(), run.indices.end());
        deepest = std::max(deepest, run.deepest);
        order.deepestSoFar.push_back(deepest);
    }
    order.starts.push_back(static_cast<uint32_t>(order.indices.size()));
    float nearest = kFloatMax;
    for (size_t i = runs.size(); i-- > 0;) {
        nearest = std::min(nearest, runs[i].nearest);
        order.nearestFrom[i] = nearest;
    }
    return order;
}

}  // namespace busline::gl
