/*
 * Reorders a mesh's indices from near to far along one of four level directions, and later narrows
 * a part to the slice that an interval of depths needs. NearFirst cuts each part into runs of
 * triangles, sorts the runs by mean depth and stores running extremes of depth beside them. Within
 * bisects those extremes, which works because they never decrease along a part, even where single
 * runs overlap in depth.
 */
#include "engine/render/gl/near_first.h"

#include <algorithm>
#include <span>

namespace busline::gl {
namespace {

// Indexed by the value of Heading, so the two orders must match.
constexpr Vec3 kDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

/// Triangles in a row that share vertices. They stay together, or each would shade those vertices anew.
struct Run {
    std::span<const uint32_t> indices;
    float depth;  ///< The mean of its corners.
    float nearest;
    float deepest;
};

}  // namespace

// Height is ignored. A tie between the axes goes to z, and a direction with no level part, such as
// (0, -1, 0), gives South.
Heading NearestHeading(Vec3 direction) {
    if (std::abs(direction.x) > std::abs(direction.z)) return direction.x > 0 ? Heading::East : Heading::West;
    return direction.z > 0 ? Heading::North : Heading::South;
}

Vec3 DirectionOf(Heading heading) { return kDirections[static_cast<size_t>(heading)]; }

NearFirstOrder::Range NearFirstOrder::Within(size_t part, float nearest, float deepest) const {
    // Runs before the first that reaches the nearest depth lie wholly nearer, and so do all before them; likewise runs
    // from the first whose own and later faces all start beyond the deepest.
    const auto from = partRuns[part];
    const auto to = partRuns[part + 1];
    const auto deepests = std::span(deepestSoFar).subspan(from, to - from);
    const auto nearests = std::span(nearestFrom).subspan(from, to - from);
    // With runs that span 0 to 2, 1 to 5 and 6 to 7, deepests holds 2, 5, 7 and nearests 0, 1, 6.
    // Asked for 3 to 5, first is run 1 and end is run 2, so only the middle run is drawn.
    const auto first = from + static_cast<uint32_t>(std::ranges::lower_bound(deepests, nearest) - deepests.begin());
    const auto end = from + static_cast<uint32_t>(std::ranges::upper_bound(nearests, deepest) - nearests.begin());
    if (first >= end) return {};
    return {starts[first], starts[end] - starts[first]};
}

NearFirstOrder NearFirst(const Mesh& mesh, Heading heading) {
    const Vec3 direction = DirectionOf(heading);
    const std::span all(mesh.Data().indices);
    const std::vector<Vertex>& vertices = mesh.Data().vertices;
    NearFirstOrder order;
    order.indices.reserve(all.size());
    for (const Mesh::Part& part : mesh.Parts()) {
        const std::span indices = all.subspan(part.firstIndex, part.indexCount);
        std::vector<Run> runs;
        for (size_t first = 0, end = 0; end + 3 <= indices.size(); first = end) {
            uint32_t highest = 0;
            float depthSum = 0;
            Run run{.nearest = kFloatMax, .deepest = -kFloatMax};
            // A triangle joins the run if its lowest index is no higher than the highest so far: 0
            // 1 2 and 2 1 3 make one run, and 4 5 6 starts the next, because 4 is above 3.
            do {
                for (const uint32_t index : indices.subspan(end, 3)) {
                    highest = std::max(highest, index);
                    const float depth = Dot(vertices[index].position, direction);
                    depthSum += depth;
                    run.nearest = std::min(run.nearest, depth);
                    run.deepest = std::max(run.deepest, depth);
                }
                end += 3;
            } while (end + 3 <= indices.size() && std::ranges::min(indices.subspan(end, 3)) <= highest);
            run.indices = indices.subspan(first, end - first);
            run.depth = depthSum / static_cast<float>(end - first);
            runs.push_back(run);
        }
        // Equal depths fall back on the place in the mesh, which keeps the order repeatable.
        std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.depth, run.indices.data()); });

        const auto firstRun = order.starts.size();
        order.partRuns.push_back(static_cast<uint32_t>(firstRun));
        float deepest = -kFloatMax;
        for (const Run& run : runs) {
            order.starts.push_back(static_cast<uint32_t>(order.indices.size()));
            order.indices.insert(order.indices.end(), run.indices.begin(), run.indices.end());
            deepest = std::max(deepest, run.deepest);
            order.deepestSoFar.push_back(deepest);
        }
        order.nearestFrom.resize(order.starts.size());
        float nearest = kFloatMax;
        for (size_t i = runs.size(); i-- > 0;) {
            nearest = std::min(nearest, runs[i].nearest);
            order.nearestFrom[firstRun + i] = nearest;
        }
    }
    // Taken before the closing entry below makes starts one longer than the number of runs.
    order.partRuns.push_back(static_cast<uint32_t>(order.starts.size()));
    order.starts.push_back(static_cast<uint32_t>(order.indices.size()));
    return order;
}

}  // namespace busline::gl
