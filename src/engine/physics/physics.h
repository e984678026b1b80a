#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace busline {

struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// What a cast or an overlap test may find.
struct QueryFilter {
    LayerMask layers = ~LayerMask{Layer::IgnoreRaycast};
    bool findsTriggers = false;
    const SceneObject* ignored = nullptr;  ///< With everything below it.
};

/// Queries see objects where they stand now. A cast gives the nearest hit and misses what it starts inside.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length, const QueryFilter& filter = {});
std::optional<Hit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, const QueryFilter& filter = {});
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
std::vector<Collider*> OverlapBox(const Pose& pose, Vec3 size, const QueryFilter& filter = {});

/// Every pair of layers collides until told otherwise.
void SetLayersCollide(Layer a, Layer b, bool collide);

}  // namespace Physics
}  // namespace busline
