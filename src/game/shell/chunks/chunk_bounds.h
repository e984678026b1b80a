#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline {

/// The box around every renderer on or under the object, inactive ones too. Empty when there is none.
inline Bounds RendererBounds(SceneObject& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

/// 0 inside the box.
inline float DistanceToBox(Vec3 point, const Bounds& box) { return Distance(point, box.ClosestPoint(point)); }

}  // namespace busline
