#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// For a child of a canvas: a line with a `RouteLineInspector` that shows its test pattern.
void BuildRouteLineInspector(SceneObject& root);
/// A ring of waypoints 24 m across with a `WaypointConnectionDebugger` whose test runs from one side to the other. It
/// is seen while the debug lines are on. The waypoints have a tag of their own, so no GPS takes them for a road.
void BuildWaypointInspector(SceneObject& root);

}  // namespace busline
