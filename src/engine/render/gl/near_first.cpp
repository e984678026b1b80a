#include "engine/render/gl/near_first.h"

#include <algorithm>
#include <span>

namespace busline::gl {
namespace {

constexpr Vec3 kDirections[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};

/// Triangles in a row that share vertices. They stay together, or each would shade those vertices anew.
struct Run {
    std::span<const uint32_t> indices;
    float depth;
};

}  // namespace

Heading NearestHeading(Vec3 direction) {
    if (std::abs(direction.x) > std::abs(direction.z)) return direction.x > 0 ? Heading::East : Heading::West;
    return direction.z > 0 ? Heading::North : Heading::South;
}

std::vector<uint32_t> NearFirst(const MeshData& mesh, Heading heading) {
    const Vec3 direction = kDirections[static_cast<size_t>(heading)];
    const std::span all(mesh.indices);
    std::vector<Run> runs;
    for (size_t first = 0, end = 0; end + 3 <= all.size(); first = end) {
        uint32_t highest = 0;
        float depthSum = 0;
        do {
            for (const uint32_t index : all.subspan(end, 3)) {
                highest = std::max(highest, index);
                depthSum += Dot(mesh.vertices[index].position, direction);
            }
            end += 3;
        } while (end + 3 <= all.size() && std::ranges::min(all.subspan(end, 3)) <= highest);
        runs.push_back({all.subspan(first, end - first), depthSum / static_cast<float>(end - first)});
    }
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.depth, run.indices.data()); });

    std::vector<uint32_t> indices;
    indices.reserve(all.size());
    for (const Run& run : runs) indices.insert(indices.end(), run.indices.begin(), run.indices.end());
    return indices;
}

}  // namespace busline::gl
