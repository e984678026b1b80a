#pragma once

#include "art/city/buildings/buildings.h"
#include "art/city/masonry.h"

namespace busline::art {

inline constexpr float kStoreyHeight = 3.1f;

/// Storeys of windows on every side, from `bottom` up. Gives the height of their top.
float AddStoreys(Prop& prop, Rect plan, float bottom, int storeys, Strip strip, Color color, Rng& rng);
/// A moulding along the front of the plan.
void AddCornice(Prop& prop, Rect plan, float height, Color color, float reach = 0.25f);
void AddBalcony(Prop& prop, float left, float right, float height, Color color);
void AddWaterTank(Prop& prop, Vec3 foot, Rng& rng);
/// A parapet and what stands behind it.
void AddRoofTerrace(Prop& prop, Rect plan, float height, Color color, Rng& rng);
Roof AnyTileRoof(Rect plan, Rng& rng);
Roof AnySheetRoof(Rect plan, Color gables, Rng& rng);

}  // namespace busline::art
