#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/scene_object.h"

namespace busline {

/// Marks the points along the roads from which the GPS infers where a bus can go.
inline constexpr const char* kWaypointTag = "WayPoint";

/// Waypoints, where they stood when the graph was made, and the links between them. A node is an index.
class WaypointGraph {
public:
    struct Search {
        std::vector<int> path;  ///< From the start to the goal; empty when there is none.
        int iterations = 0;
        int open = 0;  ///< How many nodes were still waiting at the end.
        int closed = 0;
    };

    WaypointGraph() = default;
    /// Without links.
    explicit WaypointGraph(std::span<SceneObject* const> waypoints);

    /// Links each node to all within `radius` and, both ways, to its `nearestCount` nearest however far they are.
    void Link(float radius, int nearestCount);

    int Size() const { return static_cast<int>(positions.size()); }
    bool IsEmpty() const { return positions.empty(); }
    Vec3 PositionOf(int node) const { return positions[node]; }
    std::vector<Vec3> PositionsOf(std::span<const int> nodes) const;
    /// Nothing once it has been destroyed; searches then pass it over.
    SceneObject* ObjectOf(int node) const { return objects[node]; }
    const std::vector<int>& NeighboursOf(int node) const { return links[node]; }
    /// A link counts at each of its ends.
    int ConnectionCount() const;
    float AverageConnections() const { return static_cast<float>(ConnectionCount()) / static_cast<float>(Size()); }
    int IsolatedCount() const;

    /// The distance to the nearest other node; `kFloatMax` when there is none.
    float GapAround(int node) const;
    /// The first among equals.
    std::optional<int> FindNearestWaypoint(Vec3 point) const;
    /// A*, by straight distances.
    Search FindPath(int start, int goal, int maxIterations) const;

private:
    void Connect(int from, int to);

    std::vector<Ref<SceneObject>> objects;
    std::vector<Vec3> positions;
    std::vector<std::vector<int>> links;
};

/// How many of its nearest the GPS links each of so many waypoints to.
int NearestLinkCount(int waypoints);
/// The mean gap around up to fifty nodes picked at random.
float EstimateSpacing(const WaypointGraph& graph);

}  // namespace busline
