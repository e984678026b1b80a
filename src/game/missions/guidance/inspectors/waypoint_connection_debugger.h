#pragma once

#include "engine/core/color.h"
#include "game/missions/guidance/waypoint_graph.h"

namespace busline {

/// A developer's aid for laying waypoints: it links those within a radius, reports how well they hang together, tries
/// a search and draws it all as debug lines. Its graph is its own, and simpler than the GPS's.
class WaypointConnectionDebugger : public Component {
public:
    std::string waypointTag = kWaypointTag;  ///< A change of this or the radius builds the graph again.
    float connectionRadius = 15;
    bool showConnections = true;
    bool showWaypoints = true;
    bool showConnectionRadius = false;  ///< Around the first waypoint.
    Color waypointColor = Hex(0xFFEB04);
    Color connectionColor{0, 1, 0, 1};
    Color radiusColor{1, 1, 0, 0.2f};
    float waypointSize = 1;
    Ref<SceneObject> testStart;
    Ref<SceneObject> testEnd;
    bool showTestPath = false;  ///< Set by a test that succeeds.
    Color pathColor{0, 1, 1, 1};

    void BuildWaypointGraph();
    void FindOptimalRadius() const;
    void TestPath();

private:
    void OnStart() override { BuildWaypointGraph(); }
    void OnFrame() override;
    void OnDrawDebug() override;

    /// The waypoints on the way; none when there is no way.
    std::vector<Vec3> AStarPathfinding(int start, int goal) const;
    void DrawTestPath() const;

    WaypointGraph waypointGraph;
    std::string builtTag;
    float builtRadius = 0;
};

}  // namespace busline
