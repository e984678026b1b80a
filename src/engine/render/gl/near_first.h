#pragma once

#include "engine/render/mesh.h"

namespace busline::gl {

/// A level direction in a mesh's own frame.
enum class Heading { East, West, North, South };

Heading NearestHeading(Vec3 direction);

/// The mesh's indices, ordered so that one who looks that way meets the nearer faces first.
std::vector<uint32_t> NearFirst(const MeshData& mesh, Heading heading);

}  // namespace busline::gl
