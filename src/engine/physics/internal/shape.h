#pragma once

#include <memory>
#include <vector>

#include "engine/physics/internal/bullet.h"
#include "engine/render/mesh.h"

namespace busline {

/// A collider's geometry at its world scale, with whatever that geometry points into.
struct Shape {
    MeshPtr mesh;
    std::vector<float> heights;
    std::unique_ptr<btTriangleIndexVertexArray> meshView;
    std::shared_ptr<Shape> unscaled;

    std::unique_ptr<btCollisionShape> geometry;
    Vec3 offset{0};  ///< From the collider's object to the geometry's origin.
};

}  // namespace busline
