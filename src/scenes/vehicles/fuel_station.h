#pragma once

#include "game/bus/fuel/fuel_station_trigger.h"

namespace busline {

/// Sells fuel inside a box of that size that stands on `forecourt`. The driving HUD lends it its panel.
FuelStationTrigger& AddFuelSales(SceneObject& forecourt, Vec3 size);

}  // namespace busline
