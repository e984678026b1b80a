/*
 * Builds a graph of the tagged waypoints by linking those within a radius, then logs how well they
 * are connected. The graph is kept for the path test and for the debug drawing, and is built again
 * when the tag or the radius changes. The radius analysis works on a fresh graph of its own and
 * leaves the kept one alone. A successful path test switches on the drawing of the path, which is
 * then searched afresh on each draw.
 */
#include "game/missions/guidance/inspectors/waypoint_connection_debugger.h"

#include "engine/core/core.h"
#include "engine/render/debug_lines.h"
#include "game/missions/guidance/polyline.h"

namespace busline {
namespace {

constexpr float kLowConnectivity = 2;
constexpr float kWiderRadius = 1.5f;
constexpr float kRadiusMargin = 1.2f;
constexpr int kMaxIterations = 500;
constexpr float kTestEndSize = 2;

}  // namespace

void WaypointConnectionDebugger::OnFrame() {
    // Compares with the values of the last build. Moving, adding or removing a waypoint changes
    // neither, so it needs a call to BuildWaypointGraph.
    if (waypointTag != builtTag || connectionRadius != builtRadius) BuildWaypointGraph();
}

void WaypointConnectionDebugger::BuildWaypointGraph() {
    // Recorded before the early return below. Otherwise a tag without waypoints would count as a
    // change on each frame, and search and warn every time.
    builtTag = waypointTag;
    builtRadius = connectionRadius;
    const std::vector<SceneObject*> waypoints = FindAllWithTag(waypointTag);
    // Returning here keeps the graph of the previous build, if there was one.
    if (waypoints.empty()) return Log::Warning("[WaypointDebugger] No waypoints found with tag '{}'", waypointTag);
    Log::Info("[WaypointDebugger] Found {} waypoints", waypoints.size());
    waypointGraph = WaypointGraph(waypoints);
    waypointGraph.Link(connectionRadius, 0);

    Log::Info("[WaypointDebugger] ✅ Graph built:");
    Log::Info("  - Total waypoints: {}", waypointGraph.Size());
    Log::Info("  - Total connections: {}", waypointGraph.ConnectionCount());
    Log::Info("  - Avg connections per waypoint: {:.1f}", waypointGraph.AverageConnections());
    Log::Info("  - Connection radius: {}m", connectionRadius);
    if (waypointGraph.AverageConnections() < kLowConnectivity) {
        // A suggestion only, with the radius left as it is: 20 m gives 30 m.
        Log::Warning("[WaypointDebugger] ⚠️ Low connectivity! Try increasing connection radius to {:.0f}m",
                     connectionRadius * kWiderRadius);
    }
    // Counted apart from the average, which can look healthy while a few waypoints stand alone.
    if (const int isolated = waypointGraph.IsolatedCount(); isolated > 0) {
        Log::Warning("[WaypointDebugger] ⚠️ {} waypoints have NO connections!", isolated);
    }
}

// Suggests a radius from the distance between each waypoint and its nearest neighbour. The widest
// of these gaps decides, because a smaller radius would leave that waypoint without a link. Gaps
// of 10, 12 and 20 m average 14 m, and the advice is 20 * 1.2 = 24 m. Reaching the nearest
// neighbour does not ensure that the whole network is joined, so a path test is still useful.
void WaypointConnectionDebugger::FindOptimalRadius() const {
    const WaypointGraph present(FindAllWithTag(waypointTag));
    // A single waypoint has no neighbour to measure, and none at all would make the average divide
    // by zero.
    if (present.Size() < 2) return Log::Warning("[WaypointDebugger] Not enough waypoints to analyze");
    float sum = 0;
    float widest = 0;
    for (int node = 0; node < present.Size(); ++node) {
        const float gap = present.GapAround(node);
        sum += gap;
        widest = std::max(widest, gap);
    }
    Log::Info("[WaypointDebugger] 📊 Distance Analysis:");
    Log::Info("  - Average nearest neighbor distance: {:.1f}m", sum / static_cast<float>(present.Size()));
    Log::Info("  - Maximum nearest neighbor distance: {:.1f}m", widest);
    Log::Info("  - Recommended connection radius: {:.1f}m", widest * kRadiusMargin);
    Log::Info("  - Current radius: {:.1f}m", connectionRadius);
    // The margin is not part of this test: with a widest gap of 20 m, a radius of 20 m passes
    // without a warning although 24 m is recommended.
    if (widest <= connectionRadius) return;
    Log::Warning("[WaypointDebugger] ⚠️ Your radius is TOO LOW! Some waypoints will be isolated.");
    Log::Warning("  → Set connection radius to at least {:.0f}m", widest * kRadiusMargin);
}

void WaypointConnectionDebugger::TestPath() {
    if (!testStart || !testEnd)
        return Log::Error("[WaypointDebugger] Assign testStart and testEnd to test pathfinding!");
    // An existing graph is used as it is. The build may still find no waypoints, which is why both
    // ends are checked below before they are dereferenced.
    if (waypointGraph.IsEmpty()) BuildWaypointGraph();
    const std::optional<int> start = waypointGraph.FindNearestWaypoint(testStart->Position());
    const std::optional<int> goal = waypointGraph.FindNearestWaypoint(testEnd->Position());
    if (!start || !goal) return Log::Error("[WaypointDebugger] Could not find waypoints near test positions!");

    const auto logEnd = [this](const char* which, const SceneObject& end, int node) {
        Log::Info("  {}: {} → nearest WP: {} ({:.1f}m away)", which, end.Name(), waypointGraph.ObjectOf(node)->Name(),
                  Distance(end.Position(), waypointGraph.PositionOf(node)));
    };
    Log::Info("[WaypointDebugger] Testing path:");
    logEnd("Start", *testStart, *start);
    logEnd("End", *testEnd, *goal);

    const std::vector<Vec3> path = AStarPathfinding(*start, *goal);
    if (path.empty()) {
        Log::Error("[WaypointDebugger] ❌ NO PATH FOUND! Waypoints are not connected.");
        return Log::Error("  → Try increasing connection radius!");
    }
    float length = 0;
    // Adds up the legs between waypoints, so legs of 30 m and 40 m give 70 m. The stretches from
    // the test objects to their nearest waypoints are left out. When both ends share one waypoint,
    // there is no leg and the length is 0.
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    Log::Info("[WaypointDebugger] ✅ Path found!");
    Log::Info("  - Waypoints in path: {}", path.size());
    Log::Info("  - Total distance: {:.0f}m", length);
    // Set only after a success; a failed test leaves the switch as it was.
    showTestPath = true;
}

std::vector<Vec3> WaypointConnectionDebugger::AStarPathfinding(int start, int goal) const {
    // The search yields node indices, which are turned into positions for measuring and drawing.
    return waypointGraph.PositionsOf(waypointGraph.FindPath(start, goal, kMaxIterations).path);
}

void WaypointConnectionDebugger::OnDrawDebug() {
    // Also protects the radius sphere below, which reads node 0 without a check of its own.
    if (waypointGraph.IsEmpty()) return;
    for (int node = 0; showWaypoints && node < waypointGraph.Size(); ++node) {
        DebugLines::Sphere(waypointGraph.PositionOf(node), waypointSize, waypointColor);
    }
    for (int node = 0; showConnections && node < waypointGraph.Size(); ++node) {
        for (const int neighbour : waypointGraph.NeighboursOf(node)) {
            DebugLines::Line(waypointGraph.PositionOf(node), waypointGraph.PositionOf(neighbour), connectionColor);
        }
    }
    if (showConnectionRadius) DebugLines::Sphere(waypointGraph.PositionOf(0), connectionRadius, radiusColor);
    if (showTestPath && testStart && testEnd) DrawTestPath();
}

void WaypointConnectionDebugger::DrawTestPath() const {
    const Vec3 from = testStart->Position();
    const Vec3 to = testEnd->Position();
    const std::optional<int> start = waypointGraph.FindNearestWaypoint(from);
    const std::optional<int> goal = waypointGraph.FindNearestWaypoint(to);
    if (!start || !goal) return;
    // Searched on each draw, so the picture follows the test objects as they are moved.
    const std::vector<Vec3> path = AStarPathfinding(*start, *goal);
    // The lines below read the first and last points, which an empty path does not have.
    if (path.empty()) return;
    DebugLines::Line(from, path.front(), pathColor);
    DrawDebugPolyline(path, pathColor);
    DebugLines::Line(path.back(), to, pathColor);
    DebugLines::Sphere(from, kTestEndSize, {0, 1, 0, 1});
    DebugLines::Sphere(to, kTestEndSize, {1, 0, 0, 1});
}

}  // namespace busline
