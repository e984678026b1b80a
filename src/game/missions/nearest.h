#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// Of some objects or components, the one nearest to `place` and closer than `radius`; the first among equals.
template <class Things>
auto NearestTo(Vec3 place, const Things& things, float radius = kFloatMax) {
    decltype(&*things.front()) nearest = nullptr;
    for (const auto& thing : things) {
        float distance = 0;
        if constexpr (requires { thing->Owner(); }) {
            distance = Distance(place, thing->Owner().Position());
        } else {
            distance = Distance(place, thing->Position());
        }
        if (distance >= radius) continue;
        nearest = &*thing;
        radius = distance;
    }
    return nearest;
}

}  // namespace busline
