#pragma once

#include "engine/render/mesh.h"

namespace busline::gl {

/// A level direction in a mesh's own frame.
enum class Heading { East, West, North, South };

Heading NearestHeading(Vec3 direction);
Vec3 DirectionOf(Heading heading);

/// A mesh's indices, ordered so that one who looks along a heading meets the nearer faces of each part first, and what
/// it takes to leave out the faces that lie wholly nearer or deeper than what a view can see. Each part keeps the
/// indices that it had.
struct NearFirstOrder {
    /// Indices that are drawn: the first and how many.
    struct Range {
        uint32_t first = 0;
        uint32_t count = 0;

        bool operator==(const Range&) const = default;
    };

    /// Every face of the part that reaches between the two depths along the heading, in metres of the mesh's frame,
    /// and perhaps a few that do not.
    Range Within(size_t part, float nearest, float deepest) const;

    std::vector<uint32_t> indices;
    /// For each run of faces in order: where its indices start (and at the end, how many there are), the deepest point
    /// of it and of the runs before it in its part, and the nearest point of it and of the runs after it in its part.
    /// Both only grow along a part.
    std::vector<uint32_t> starts;
    std::vector<float> deepestSoFar;
    std::vector<float> nearestFrom;
    /// For each part its first run, and at the end how many runs there are.
    std::vector<uint32_t> partRuns;
};

NearFirstOrder NearFirst(const Mesh& mesh, Heading heading);

}  // namespace busline::gl
