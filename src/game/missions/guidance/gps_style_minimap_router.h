#pragma once

#include "game/bus/player_tag.h"
#include "game/missions/career/mission_manager.h"
#include "game/missions/guidance/waypoint_graph.h"
#include "kits/minimap/ui_line_renderer.h"

namespace busline {

/// The bus's navigator. It infers the roads from the waypoints, plans each mission's route over them, plans again when
/// the bus strays, and draws the way ahead and the trail behind on the minimap.
class GPSStyleMinimapRouter : public Component {
public:
    Ref<SceneObject> playerBus;  ///< Searched for when empty, like `minimapRect`.
    std::string playerTag = kPlayerTag;
    std::string playerName = "BusModel-5";
    std::string waypointTag = kWaypointTag;
    std::string missionManagerTag = kMissionManagerTag;
    float rerouteDistance = 20;
    float rerouteCheckInterval = 2;
    float waypointReachedDistance = 15;
    int maxRoutePoints = 100;              ///< Of the trail.
    float pathSimplificationDistance = 5;  ///< Between the trail's points.
    bool showDebugLogs = true;
    bool showDebugGizmos = false;

    Ref<RectTransform> minimapRect;
    Color traveledPathColor = Grey(0.5f, 0.6f);
    Color upcomingRouteColor{0.2f, 0.7f, 1, 0.9f};
    float routeLineWidth = 4;         ///< Of the trail; the way ahead is a fifth wider.
    float minimapWorldSize = 200;     ///< Metres across the minimap's shorter side.
    bool autoDetectWorldSize = true;  ///< Takes that from the first camera, if it is orthographic.
    bool rotateWithPlayer = true;

    const std::vector<Vec3>& FullRoutePoints() const { return fullRoutePoints; }
    /// From the point that the bus has last reached.
    std::span<const Vec3> RouteAhead() const { return std::span(fullRoutePoints).subspan(currentWaypointIndex); }
    const std::vector<Vec3>& TraveledPoints() const { return traveledPoints; }
    /// Canvas units from the minimap's centre, where the bus is.
    Vec2 WorldToMinimapPosition(Vec3 point) const;

    void BuildWaypointGraph();
    /// A failure keeps the route that there was.
    void CalculateNewRoute(Vec3 start, Vec3 end);
    void ForceReroute();
    void ForceCleanRoutes();
    void ManualPlayerSearch();
    void DebugSystemStatus() const;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDrawDebug() override;

    Routine InitializeSystem();
    void AutoDiscoverReferences();
    void FindMinimap();
    void FindPlayer();
    SceneObject* SearchScenesForPlayer() const;
    void TryFindMissionManager();

    Routine MonitorMission();
    void FollowMission();
    void CheckForReroute();
    Routine UpdateTraveledPath();
    void AdvanceProgress(Vec3 bus);
    void ExtendTrail(Vec3 bus);
    void ClearRoutes();

    std::vector<int> FindWaypointsBetween(Vec3 start, Vec3 end);
    std::vector<int> AStarPathfinding(int start, int goal) const;

    void CreateRouteRenderers();
    void UpdateRouteVisualization();
    float UnitsPerMetre() const;
    Vec2 Project(Vec3 point, float unitsPerMetre) const;
    /// Shows `points` followed by the projection of `path`.
    void ShowLine(UILineRenderer& line, std::vector<Vec2> points, std::span<const Vec3> path) const;

    WaypointGraph waypointGraph;
    std::vector<Vec3> fullRoutePoints;
    size_t currentWaypointIndex = 0;
    std::vector<Vec3> traveledPoints;
    Ref<MissionManager> missionManager;
    Ref<SceneObject> currentStartPoint;
    Ref<SceneObject> currentEndPoint;
    float lastRerouteCheck = 0;
    Vec3 lastPlayerPosition{0};
    Ref<UILineRenderer> traveledPathRenderer;
    Ref<UILineRenderer> upcomingRouteRenderer;
};

}  // namespace busline
