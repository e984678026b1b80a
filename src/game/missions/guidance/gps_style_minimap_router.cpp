/*
 * Draws a route along tagged waypoints for the running mission and keeps it in step with the bus.
 * After a short delay the set-up builds the waypoint graph and starts two endless routines. One
 * looks at the mission every second, asks for a route when its stops change and for another when
 * the bus strays; the other advances currentWaypointIndex and extends the trail twice a second.
 * Both work on fullRoutePoints and traveledPoints, which ClearRoutes() empties when no mission is
 * active.
 */
#include "game/missions/guidance/gps_style_minimap_router.h"

#include "engine/core/core.h"
#include "game/missions/guidance/polyline.h"

namespace busline {
namespace {

constexpr float kSetUpDelay = 0.5f;
constexpr float kMonitorInterval = 1;
constexpr float kProgressInterval = 0.5f;

// The link radius follows the density of the waypoints: an estimated spacing of 20 m gives 50 m.
constexpr float kLinkRadiusInSpacings = 2.5f;
constexpr int kIterationsPerNode = 50;
constexpr int kLeastIterationCap = 5000;
constexpr float kDensifyStep = 6;
constexpr int kSmoothingPasses = 2;
constexpr float kLeastPointGap = 2;

std::string NameOf(const SceneObject* object) { return object ? object->Name() : "NULL"; }

}  // namespace

void GPSStyleMinimapRouter::OnStart() { Start(InitializeSystem()); }

Routine GPSStyleMinimapRouter::InitializeSystem() {
    co_await Seconds(kSetUpDelay);
    Log::Info("[GPS Minimap] Initializing system...");
    AutoDiscoverReferences();
    CreateRouteRenderers();
    BuildWaypointGraph();
    TryFindMissionManager();
    // The routines start last, once the references, renderers and graph that they work with have
    // been set up as far as the scene allows.
    Start(MonitorMission());
    Start(UpdateTraveledPath());
    Log::Info("[GPS Minimap] Initialization complete");
}

void GPSStyleMinimapRouter::BuildWaypointGraph() {
    const std::vector<SceneObject*> waypoints = FindAllWithTag(waypointTag);
    // Returning here leaves the graph as it was. If it is still empty, FindWaypointsBetween()
    // builds it again at the next route request.
    if (waypoints.empty()) return Log::Warning("[GPS Minimap] No waypoints found");
    waypointGraph = WaypointGraph(waypoints);
    // The spacing is measured on the new graph's nodes, so the graph must be filled before its
    // link radius can be worked out.
    const float radius = kLinkRadiusInSpacings * EstimateSpacing(waypointGraph);
    const int nearestCount = NearestLinkCount(waypointGraph.Size());
    waypointGraph.Link(radius, nearestCount);

    const int isolated = waypointGraph.IsolatedCount();
    Log::Info("[GPS Minimap] Built waypoint graph: {} waypoints, {:.1f}m radius, K={}", waypointGraph.Size(), radius,
              nearestCount);
    Log::Info("[GPS Minimap] Connectivity: Avg {:.1f} connections/node, {} isolated nodes",
              waypointGraph.AverageConnections(), isolated);
    if (isolated > 0) {
        Log::Warning("[GPS Minimap] ⚠️ Still {} isolated nodes (should be rare). Check waypoint placement!", isolated);
    }
}

void GPSStyleMinimapRouter::CalculateNewRoute(Vec3 start, Vec3 end) {
    Log::Info("[GPS Minimap] 📍 Calculating route from {} to {}", start, end);
    const std::vector<int> path = FindWaypointsBetween(start, end);
    // A failed search leaves the previous route and its progress untouched.
    if (path.empty()) return;
    Log::Info("[GPS Minimap] ✅ Path found! {} waypoints", path.size());

    std::vector<Vec3> corners = waypointGraph.PositionsOf(path);
    // The path holds waypoints only, so the true ends are added to make the line begin and finish
    // at the requested positions. This has to happen before smoothing, or the joins would stay
    // sharp.
    corners.insert(corners.begin(), start);
    corners.push_back(end);
    fullRoutePoints =
        SimplifyPath(ChaikinSmooth(DensifyPath(std::move(corners), kDensifyStep), kSmoothingPasses), kLeastPointGap);
    // The index counts into the points just replaced, so it has to go back to zero before the
    // route is drawn.
    currentWaypointIndex = 0;
    Log::Info("[GPS Minimap] ✅ Route ready! {} total points", fullRoutePoints.size());
    UpdateRouteVisualization();
}

std::vector<int> GPSStyleMinimapRouter::FindWaypointsBetween(Vec3 start, Vec3 end) {
    if (waypointGraph.IsEmpty()) {
        Log::Info("[GPS Minimap] Building waypoint graph...");
        BuildWaypointGraph();
    }
    if (waypointGraph.IsEmpty()) {
        Log::Error("[GPS Minimap] ❌ Waypoint graph is empty!");
        return {};
    }
    const std::optional<int> first = waypointGraph.FindNearestWaypoint(start);
    const std::optional<int> last = waypointGraph.FindNearestWaypoint(end);
    // An end without a waypoint is logged as NULL, which shows which of the two lookups failed.
    const auto nameOf = [&](std::optional<int> node) { return NameOf(node ? waypointGraph.ObjectOf(*node) : nullptr); };
    if (!first || !last) {
        Log::Warning("[GPS Minimap] ❌ Cannot find waypoints! Start: {}, End: {}", nameOf(first), nameOf(last));
        return {};
    }
    Log::Info("[GPS Minimap] Nearest waypoints: {} → {}", nameOf(first), nameOf(last));

    std::vector<int> path = AStarPathfinding(*first, *last);
    Log::Info("[GPS Minimap] A* returned: {}", path.empty() ? "NULL" : fmt::format("{} nodes", path.size()));
    if (path.empty()) Log::Warning("[GPS Minimap] ❌ Pathfinding failed!");
    return path;
}

std::vector<int> GPSStyleMinimapRouter::AStarPathfinding(int start, int goal) const {
    const size_t startLinks = waypointGraph.NeighboursOf(start).size();
    const size_t goalLinks = waypointGraph.NeighboursOf(goal).size();
    Log::Info("[GPS Minimap] 🧠 A* start='{}' connections={}, goal='{}' connections={}",
              NameOf(waypointGraph.ObjectOf(start)), startLinks, NameOf(waypointGraph.ObjectOf(goal)), goalLinks);
    if (startLinks == 0 || goalLinks == 0) {
        // This only warns. The search still runs, and its result decides what the caller gets.
        Log::Warning("[GPS Minimap] ⚠️ Start or Goal has ZERO connections → path impossible in current graph");
    }
    const WaypointGraph::Search search =
        waypointGraph.FindPath(start, goal, std::max(kIterationsPerNode * waypointGraph.Size(), kLeastIterationCap));
    if (search.path.empty()) {
        Log::Warning("[GPS Minimap] ❌ A* failed after {} iterations. OpenSet={}, ClosedSet={}", search.iterations,
                     search.open, search.closed);
    } else {
        Log::Info("[GPS Minimap] ✅ A* succeeded in {} iterations", search.iterations);
    }
    return search.path;
}

// Looks again each second for a bus or mission manager that is not there yet, so either may appear
// after the set-up. A manager found in one round is first followed in the next.
Routine GPSStyleMinimapRouter::MonitorMission() {
    while (true) {
        co_await Seconds(kMonitorInterval);
        if (!playerBus) {
            if (showDebugLogs) Log::Info("[GPS Minimap] Player is NULL, searching...");
            AutoDiscoverReferences();
        }
        if (!missionManager) {
            TryFindMissionManager();
        } else if (missionManager->IsMissionActive()) {
            FollowMission();
        } else {
            ClearRoutes();
            // The next mission needs a route even if it runs between the same stops.
            currentStartPoint = currentEndPoint = nullptr;
        }
    }
}

void GPSStyleMinimapRouter::FollowMission() {
    SceneObject* start = missionManager->activeStartStop;
    SceneObject* end = missionManager->GetCurrentEndPoint();
    // Only a change of stops asks for a route, so the search does not run every second. The stops
    // are remembered before the null check, which also keeps the warning below from repeating each
    // round.
    if (start != currentStartPoint.Get() || end != currentEndPoint.Get()) {
        currentStartPoint = start;
        currentEndPoint = end;
        if (start && end) {
            Log::Info("[GPS Minimap] 🚀 NEW MISSION! Route: {} → {}", start->Name(), end->Name());
            CalculateNewRoute(start->Position(), end->Position());
        } else {
            Log::Warning("[GPS Minimap] Mission detected but points invalid! Start: {}, End: {}", NameOf(start),
                         NameOf(end));
        }
    }
    // This is tested once per monitor round, so an interval shorter than kMonitorInterval does not
    // make the checks more frequent.
    if (playerBus && Time::Now() - lastRerouteCheck > rerouteCheckInterval) {
        lastRerouteCheck = Time::Now();
        CheckForReroute();
    }
}

void GPSStyleMinimapRouter::CheckForReroute() {
    // A distance to a line needs at least two points. With just the last one ahead, the bus is no
    // longer rerouted.
    if (RouteAhead().size() < 2 || !currentEndPoint) return;
    const float distance = DistanceToPolyline(playerBus->Position(), RouteAhead());
    if (distance <= rerouteDistance) return;
    Log::Info("[GPS Minimap] 🔄 Re-routing! Off path by {:.1f}m", distance);
    ForceReroute();
}

void GPSStyleMinimapRouter::ForceReroute() {
    // Starts from where the bus is now and not from the mission's start stop. The trail already
    // driven is kept.
    if (playerBus && currentEndPoint) CalculateNewRoute(playerBus->Position(), currentEndPoint->Position());
}

Routine GPSStyleMinimapRouter::UpdateTraveledPath() {
    while (true) {
        co_await Seconds(kProgressInterval);
        // AdvanceProgress() takes the first point ahead for granted, so an empty route must be
        // skipped here.
        if (!playerBus || fullRoutePoints.empty()) continue;
        AdvanceProgress(playerBus->Position());
        ExtendTrail(playerBus->Position());
    }
}

void GPSStyleMinimapRouter::AdvanceProgress(Vec3 bus) {
    const auto isReached = [&](Vec3 point) { return Distance(bus, point) < waypointReachedDistance; };
    // The search goes past points out of reach, or a bus that swung wide of a few would leave the line behind for good.
    const std::span<const Vec3> coming = RouteAhead().subspan(1);
    const auto firstReached = std::ranges::find_if(coming, isReached);
    if (firstReached == coming.end()) return;
    // Points count as reached well ahead of the bus, so only the one it sets out from belongs in the trail.
    if (traveledPoints.empty()) traveledPoints.push_back(RouteAhead().front());
    // Moves to the last point of the first reached run. The span begins one past the current
    // point, which makes the offset fit: if points 0 and 1 of it are out of reach, 2 and 3 reached
    // and 4 not, the index grows by 4 and lands on point 3 of the span.
    currentWaypointIndex += std::find_if_not(firstReached, coming.end(), isReached) - coming.begin();
}

void GPSStyleMinimapRouter::ExtendTrail(Vec3 bus) {
    // Positions are taken by distance and not by time, so a standing bus adds nothing. The second
    // test, against the end of the trail, keeps out a point too close to the last one stored.
    if (Distance(bus, lastPlayerPosition) > pathSimplificationDistance) {
        if (traveledPoints.empty() || Distance(bus, traveledPoints.back()) > pathSimplificationDistance) {
            traveledPoints.push_back(bus);
        }
        lastPlayerPosition = bus;
    }
    // Drops the oldest point, one per call. A negative maxRoutePoints counts as zero, since
    // otherwise an empty trail would pass the test and erase() would run on nothing.
    if (std::ssize(traveledPoints) > std::max(maxRoutePoints, 0)) traveledPoints.erase(traveledPoints.begin());
}

void GPSStyleMinimapRouter::ClearRoutes() {
    fullRoutePoints.clear();
    traveledPoints.clear();
    currentWaypointIndex = 0;
    busline::SetEnabled(traveledPathRenderer, false);
    busline::SetEnabled(upcomingRouteRenderer, false);
}

// Leaves the remembered stops alone, so while the same mission goes on FollowMission() sees no
// change and does not ask for the route again.
void GPSStyleMinimapRouter::ForceCleanRoutes() {
    ClearRoutes();
    Log::Info("[GPS Minimap] Routes cleared");
}

}  // namespace busline
