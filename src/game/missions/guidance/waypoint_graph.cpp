/*
 * Builds a graph of waypoints linked by closeness and searches it for the shortest way between two
 * nodes. Positions, objects and links are parallel lists, so one index serves all three. The
 * constructor fills the first two, and Link must run before a search can leave its start. FindPath
 * keeps its working state in local lists, and takes candidates from an open set that holds node
 * numbers only and reads their scores when asked for the lowest.
 */
#include "game/missions/guidance/waypoint_graph.h"

#include "engine/core/random.h"

namespace busline {
namespace {

// Stands both for a vacated slot in the open set and for the missing predecessor of a search's
// start.
constexpr int kNone = -1;
constexpr int kSpacingSamples = 50;
constexpr float kLoneSpacing = 20;

/// The nodes that wait in a search. A newcomer takes the slot vacated last, and the earlier slot wins a tie, which
/// decides between ways of equal length.
class OpenSet {
public:
    int Size() const { return static_cast<int>(slots.size() - vacant.size()); }

    void Add(int node) {
        if (vacant.empty()) return slots.push_back(node);
        slots[vacant.back()] = node;
        vacant.pop_back();
    }

    // Needs at least one waiting node, which FindPath checks through Size. Vacated slots score
    // infinity, so a node with a finite score wins over them.
    int TakeLowest(std::span<const float> scores) {
        const auto scoreOf = [&](int node) { return node == kNone ? INFINITY : scores[node]; };
        const auto lowest = std::ranges::min_element(slots, {}, scoreOf);
        const int node = std::exchange(*lowest, kNone);
        vacant.push_back(lowest - slots.begin());
        // Once nothing waits, the vacated slots are dropped too, so the next nodes fill slots from
        // the front again. This affects which node wins a tie.
        if (Size() == 0) *this = {};
        return node;
    }

private:
    std::vector<int> slots;
    std::vector<ptrdiff_t> vacant;
};

std::vector<int> ReconstructPath(std::span<const int> cameFrom, int goal) {
    std::vector<int> path;
    // Follows the predecessors from the goal back to the start, whose predecessor is kNone, and so
    // collects the path in reverse.
    for (int node = goal; node != kNone; node = cameFrom[node]) path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

}  // namespace

WaypointGraph::WaypointGraph(std::span<SceneObject* const> waypoints)
    : objects(waypoints.begin(), waypoints.end()), links(waypoints.size()) {
    for (const SceneObject* waypoint : waypoints) positions.push_back(waypoint->Position());
}

// Radius links are made one way here, and the other end adds its own on its turn, since the
// distance is the same from both sides. Nearest links need both calls, because a lone node's
// nearest may have closer nodes of its own. After the loop each link therefore exists in both
// directions.
void WaypointGraph::Link(float radius, int nearestCount) {
    std::vector<std::pair<float, int>> others;
    for (int from = 0; from < Size(); ++from) {
        others.clear();
        for (int to = 0; to < Size(); ++to) {
            if (to == from) continue;
            const float squared = LengthSquared(positions[to] - positions[from]);
            if (std::sqrt(squared) <= radius) Connect(from, to);
            others.emplace_back(squared, to);
        }
        const std::span nearest = std::span(others).first(std::min<size_t>(nearestCount, others.size()));
        // The span looks into the same storage, so it sees the sorted front. Squared distances
        // sort like plain ones, and equal ones go by the lower index.
        std::ranges::partial_sort(others, others.begin() + std::ssize(nearest));
        for (const auto& [squared, to] : nearest) {
            if (std::ranges::count(links[from], to) > 0) continue;
            Connect(from, to);
            Connect(to, from);
        }
    }
}

void WaypointGraph::Connect(int from, int to) {
    if (std::ranges::count(links[from], to) == 0) links[from].push_back(to);
}

std::vector<Vec3> WaypointGraph::PositionsOf(std::span<const int> nodes) const {
    std::vector<Vec3> points;
    for (const int node : nodes) points.push_back(positions[node]);
    return points;
}

int WaypointGraph::ConnectionCount() const {
    size_t count = 0;
    for (const std::vector<int>& neighbours : links) count += neighbours.size();
    return static_cast<int>(count);
}

int WaypointGraph::IsolatedCount() const {
    return static_cast<int>(std::ranges::count_if(links, [](const auto& neighbours) { return neighbours.empty(); }));
}

float WaypointGraph::GapAround(int node) const {
    float gap = kFloatMax;
    for (int other = 0; other < Size(); ++other) {
        if (other != node) gap = std::min(gap, Distance(positions[node], positions[other]));
    }
    return gap;
}

std::optional<int> WaypointGraph::FindNearestWaypoint(Vec3 point) const {
    std::optional<int> nearest;
    float least = kFloatMax;
    for (int node = 0; node < Size(); ++node) {
        const float distance = Distance(point, positions[node]);
        // A tie fails the test, so the earlier node stays, and a NaN distance is refused as well.
        if (!(distance < least) || !objects[node]) continue;
        least = distance;
        nearest = node;
    }
    return nearest;
}

// Both start and goal must be valid indexes. If they are equal, the path is that one node after a
// single iteration. When the iteration limit or an empty open set ends the loop first, the path
// stays empty.
WaypointGraph::Search WaypointGraph::FindPath(int start, int goal, int maxIterations) const {
    enum class Mark : uint8_t { Unseen, Open, Closed };
    std::vector<Mark> marks(Size(), Mark::Unseen);
    std::vector<float> costs(Size(), kFloatMax);
    std::vector<float> estimates(Size(), kFloatMax);
    std::vector<int> cameFrom(Size(), kNone);
    OpenSet open;
    const auto reach = [&](int node, int from, float cost) {
        // A node that is already waiting keeps its slot when a cheaper way is found. Its new
        // estimate takes effect because the scores are read at each take.
        if (marks[node] == Mark::Unseen) open.Add(node);
        marks[node] = Mark::Open;
        cameFrom[node] = from;
        costs[node] = cost;
        estimates[node] = cost + Distance(positions[node], positions[goal]);
    };

    Search search;
    reach(start, kNone, 0);
    while (open.Size() > 0 && search.iterations < maxIterations) {
        ++search.iterations;
        const int current = open.TakeLowest(estimates);
        if (current == goal) {
            search.path = ReconstructPath(cameFrom, goal);
            break;
        }
        marks[current] = Mark::Closed;
        ++search.closed;
        for (const int next : links[current]) {
            // A closed node needs no second visit: links cost their straight length and the
            // estimate is the straight distance to the goal, so its cost was already the lowest.
            // Nodes whose object is gone are not entered.
            if (marks[next] == Mark::Closed || !objects[next]) continue;
            const float cost = costs[current] + Distance(positions[current], positions[next]);
            if (cost < costs[next]) reach(next, current, cost);
        }
    }
    search.open = open.Size();
    return search;
}

// 50 waypoints give 3, raised to 4; 100 give 6; 200 give 12, lowered to 10.
int NearestLinkCount(int waypoints) { return Clamp(RoundToInt(static_cast<float>(waypoints) * 0.06f), 4, 10); }

float EstimateSpacing(const WaypointGraph& graph) {
    // A single node has no neighbour to measure, and its gap of kFloatMax would make a useless
    // mean.
    if (graph.Size() < 2) return kLoneSpacing;
    const int samples = std::min(graph.Size(), kSpacingSamples);
    float sum = 0;
    // Each gap scans the whole graph, so the cap matters: 1000 nodes take 50 scans instead of
    // 1000. The same node may be picked more than once.
    for (int i = 0; i < samples; ++i) sum += graph.GapAround(Random().Int(0, graph.Size()));
    return sum / static_cast<float>(samples);
}

}  // namespace busline
