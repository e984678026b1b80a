#pragma once

#include "engine/render/mesh_renderer.h"

/// What shows the driver where to go. All of it shines by itself. Any thread may call these.
namespace busline::art {

/// A low fence of light around a bay, fading upward. `halfSize` is (x, z).
Model BayGlow(Vec2 halfSize, Color color);
/// One level ring of light, in its material's colour.
Model GlowRing(float radius, Color color);
/// Points down at its origin.
Model DownArrow(Color color);
/// A map pin with a bus on both faces, which look along z. Its tip is at the origin.
Model StopPin(Color color);

}  // namespace busline::art
