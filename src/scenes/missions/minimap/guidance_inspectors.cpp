/*
 * Builds two test objects for the guidance code, each by adding one component to the given object
 * and setting its fields. Neither needs a town or a mission: the line draws a pattern from its own
 * settings, and the waypoints are computed here.
 */
#include "scenes/missions/minimap/guidance_inspectors.h"

#include "game/missions/guidance/inspectors/route_line_inspector.h"
#include "game/missions/guidance/inspectors/waypoint_connection_debugger.h"
#include "scenes/widgets/theme.h"

namespace busline {

void BuildRouteLineInspector(SceneObject& root) {
    root.SetName("RouteLineInspector");
    RectOf(root).SetSizeDelta({220, 220});
    auto& line = root.Add<UILineRenderer>();
    line.color = ui::kBlue;
    line.endColor = ui::kGold;
    line.useGradient = true;
    line.isTouchTarget = false;
    auto& inspector = root.Add<RouteLineInspector>();
    inspector.showTestPattern = true;
    inspector.testRadius = 90;
    inspector.testPoints = 24;
}

void BuildWaypointInspector(SceneObject& root) {
    constexpr int kWaypoints = 12;
    constexpr Vec3 kFirst{0, 1, 12};
    root.SetName("WaypointInspector");
    auto& debugger = root.Add<WaypointConnectionDebugger>();
    debugger.waypointTag = "SampleWayPoint";
    debugger.connectionRadius = 8;
    debugger.waypointSize = 0.5f;
    for (int i = 0; i < kWaypoints; ++i) {
        // Each step turns the first place by 30 degrees about the vertical. Neighbours are about
        // 6.2 m apart (2 × 12 × sin 15°), within the `connectionRadius` of 8; the next but one, at
        // 12 m, is not.
        const Vec3 place = Yaw(360.0f * static_cast<float>(i) / kWaypoints) * kFirst;
        root.AddChild(fmt::format("Sample {}", i), place).SetTag(debugger.waypointTag);
    }
    debugger.testStart = root.AddChild("TestStart", {-16, 1, 0});
    debugger.testEnd = root.AddChild("TestEnd", {16, 1, 0});
}

}  // namespace busline
