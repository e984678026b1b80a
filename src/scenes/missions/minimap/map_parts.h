#pragma once

#include "game/missions/guidance/map_toggle.h"
#include "kits/minimap/map_view.h"
#include "kits/minimap/route_display.h"
#include "scenes/maps/town.h"
#include "scenes/widgets/widgets.h"

/// What the minimap and the full map share.
namespace busline::map {

inline constexpr Color kRouteColor = Hex(0x1495F5);

/// A view of the town's picture that clips its children.
ui::Widget<MapView> TownView(SceneObject& parent, const Town& town, float cornerRadius);

ui::Widget<Image> StopBadge(SceneObject& parent, float size);
ui::Widget<Image> FuelBadge(SceneObject& parent, float size);
/// Points up, like `DestinationSprite`.
ui::Widget<Image> BusArrow(SceneObject& parent, float size);
SpritePtr DestinationSprite();

void PinFuelStations(MapView& view, float size);

/// Builds the panel of `toggle`, on which `route` draws.
void AddFullMap(const Town& town, MapToggle& toggle, RouteDisplay& route);

}  // namespace busline::map
