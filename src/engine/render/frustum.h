#pragma once

#include <array>

#include "engine/core/math.h"

namespace busline {

/// The six planes around what a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May say yes for a box just outside a corner.
    bool Touches(const Bounds& bounds) const {
        if (bounds.IsEmpty()) return false;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            const Vec3 normal{plane};
            const Vec3 reach = glm::max(normal * bounds.min, normal * bounds.max);
            return reach.x + reach.y + reach.z + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace busline
