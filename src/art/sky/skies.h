#pragma once

#include "engine/render/mesh_renderer.h"

namespace busline::art {

enum class Weather { Sunny, Rainy, Night };

/// The colour at which that sky meets the ground, and so the colour of its fog.
Color HorizonColor(Weather weather);

/// A graded sky with clouds and distant hills. Its picture is painted once and shared; any thread may ask.
MaterialPtr MakeSky(Weather weather);

/// For `RenderSettings::skyBodies`.
Model MakeSun(Vec3 direction);
Model MakeMoonAndStars(Vec3 moonDirection);

}  // namespace busline::art
