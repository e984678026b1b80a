#pragma once

#include "art/scenery/prop.h"
#include "engine/core/random.h"

/// Things that stand by a road. Their fronts face the road, along -z.
namespace busline::art {

Prop StreetLamp();
/// A lantern on a short iron post, for promenades and the old town.
Prop Lantern();
Prop UtilityPole();
/// Where its wires hang.
inline constexpr Vec3 kWireHooks[]{{0, 8.25f, -0.75f}, {0, 8.25f, 0.75f}, {0, 7.1f, -0.12f}};

/// Stands at the back of a pavement whose middle is at its origin.
Prop BusShelter(Rect nameBoard);
Prop Bench();
Prop Parasol(Rng& rng);
Prop FruitStall(Rng& rng);
Prop Billboard(Rng& rng, float height);

/// These two hang between points of the prop's frame.
void AddWire(Prop& prop, Vec3 from, Vec3 to);
void AddBunting(Prop& prop, Vec3 from, Vec3 to);

}  // namespace busline::art
