#pragma once

#include "engine/render/mesh_renderer.h"

/// What tells traffic to stop. Each stands on its origin and faces those who come along +z.
namespace busline::art {

/// A post with one head, and an arm that holds another over the lane. The colours are lit lenses to lay over it.
struct TrafficLightArt {
    Model post;
    Model red;
    Model amber;
    Model green;
};

/// `reach` is the x of the head over the lane.
TrafficLightArt TrafficLight(float reach);

/// Where a level crossing's signal stands, seen from the middle of the crossing, and its parts seen from the signal.
inline constexpr Vec3 kCrossingSignalPlace{-6.9f, 0, -6};
inline constexpr Vec3 kCrossingLampPlace{0.33f, 2.7f, -0.2f};  ///< The other one mirrors it.
inline constexpr Vec3 kCrossingBarrierPivot{0, 1.1f, 1.2f};

Model CrossingLampLit();
/// Lowered: it reaches along +x.
Model CrossingBarrier();

}  // namespace busline::art
