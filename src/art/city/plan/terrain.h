#pragma once

#include "art/city/plan/map_layout.h"

/// The lie of a town's land: its hills, the banks of its waters and the wooded ridge that closes it in.
namespace busline::art {

inline constexpr float kWaterLevel = -0.9f;
/// The ground is a grid of this many metres that reaches `kRidgeWidth` past the layout's bounds.
inline constexpr float kGroundStep = 8;
inline constexpr float kRidgeWidth = 56;
/// Sand lies this far up from the sea.
inline constexpr float kBeachWidth = 26;

/// The ground's grid, whose corners lie on multiples of the step.
Rect GroundArea(const MapLayout& layout);
/// A little below the roads, so that it never shows through them.
float GroundHeight(const MapLayout& layout, Vec2 place);
inline Vec3 OnGround(const MapLayout& layout, Vec2 place) { return FromPlan(place, GroundHeight(layout, place)); }

/// Where the sea meets the sand. The layout must have a coast.
float ShoreZ(const MapLayout& layout, float x);
/// Negative in the water, and huge where there is none.
float DistanceFromSea(const MapLayout& layout, Vec2 place);
float DistanceFromWater(const MapLayout& layout, Vec2 place);
/// 0 inside the bounds.
float DistanceOutside(const MapLayout& layout, Vec2 place);
/// Open rice land, where nothing is built or planted.
bool IsField(const MapLayout& layout, Vec2 place);

}  // namespace busline::art
