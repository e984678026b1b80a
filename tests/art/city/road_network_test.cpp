#include "art/city/plan/road_network.h"

#include <gmock/gmock.h>

#include <queue>

#include "engine/core/resources.h"
#include "engine/core/strings.h"

namespace busline::art {
namespace {

/// The shortest way over the links that the GPS infers: each waypoint to its ten nearest, both ways.
std::vector<Vec3> InferredRoute(const std::vector<Vec3>& points, Vec3 from, Vec3 to) {
    const auto byDistanceFrom = [&](Vec3 origin, size_t count) {
        std::vector<std::pair<float, size_t>> order;
        for (size_t i = 0; i < points.size(); ++i) order.emplace_back(Distance(origin, points[i]), i);
        std::partial_sort(order.begin(), order.begin() + static_cast<ptrdiff_t>(count), order.end());
        order.resize(count);
        return order;
    };
    using Step = std::tuple<float, size_t, size_t>;
    const size_t start = byDistanceFrom(from, 1)[0].second;
    const size_t goal = byDistanceFrom(to, 1)[0].second;
    std::map<size_t, size_t> cameFrom;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    for (open.emplace(0, start, start); !cameFrom.contains(goal);) {
        const auto [length, node, previous] = open.top();
        open.pop();
        if (!cameFrom.emplace(node, previous).second) continue;
        for (const auto [gap, next] : byDistanceFrom(points[node], 11)) open.emplace(length + gap, next, node);
    }
    std::vector<Vec3> route{points[goal]};
    for (size_t node = goal; node != start; node = cameFrom[node]) route.push_back(points[cameFrom[node]]);
    return route;
}

class TownRoads : public testing::TestWithParam<const char*> {
protected:
    const MapLayout layout = MapLayout::Parse(Resources::Read(GetParam()).value());
    const RoadNetwork network{layout};
};

TEST_P(TownRoads, EveryRouteIsTheShortestWayAndTheGpsKeepsToIt) {
    ASSERT_GE(layout.chain.size(), 6u);
    const std::vector<Vec3> waypoints = network.Waypoints();
    for (size_t i = 1; i < layout.chain.size(); ++i) {
        SCOPED_TRACE(layout.chain[i]);
        const Pose from = network.StopNamed(layout.chain[i - 1]).pose;
        const Pose to = network.StopNamed(layout.chain[i]).pose;
        const Path drive = network.Drive(from, to);
        EXPECT_THAT(drive.Length(), testing::AllOf(testing::Ge(300), testing::Le(600)));
        for (const Pose& onLine : Path(InferredRoute(waypoints, from.position, to.position)).Every(4)) {
            ASSERT_LT(drive.DistanceTo(onLine.position), 12) << fmt::format("{}", onLine.position);
            ASSERT_EQ(network.DistanceFromRoad(onLine.position), 0) << fmt::format("{}", onLine.position);
        }
    }
}

TEST_P(TownRoads, StopsLieLeftOfAStraightLaneAndTheFirstIsJustAhead) {
    for (const RoadNetwork::Stop& stop : network.stops) {
        SCOPED_TRACE(stop.id);
        const auto [lane, along] = network.NearestLane(stop.pose);
        const Path& path = network.lanes[lane].path;
        EXPECT_NEAR(Dot(path.PointAt(along) - stop.pose.position, stop.pose.Right()), 1.5f, 0.1f);
        EXPECT_LT(Dot(stop.platform.position - stop.pose.position, stop.pose.Right()), -3);
        EXPECT_GT(std::min(along, path.Length() - along), 18);
        EXPECT_LT(Angle(path.PoseAt(along - 10).rotation, path.PoseAt(along + 10).rotation), 5);
    }
    EXPECT_LT(network.Drive(network.spawn, network.StopNamed(layout.chain[0]).pose).Length(), 60);
}

TEST_P(TownRoads, TurnsAreWideAndClearOfTheKerbs) {
    for (const RoadNetwork::Turn& turn : network.turns) {
        SCOPED_TRACE(layout.junctions[network.lanes[turn.fromLane].toJunction].id);
        EXPECT_GT(turn.path.Length(), 13 * std::abs(turn.angle) * kDegToRad);
        for (const Pose& pose : turn.path.Every(5)) {
            EXPECT_EQ(network.DistanceFromRoad(pose.TransformPoint({-3, 0, 0})), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TownRoads,
                         testing::Values("maps/map1.json", "maps/map2.json", "../content/rozuzoru/layout.json"));

TEST(MapLayout, AFaultyFileIsRefusedWithTheReason) {
    const std::string sound = Resources::Read("maps/map1.json").value();
    const struct {
        const char *was, *becomes, *reason;
    } cases[] = {{"\"seed\": 11,", "\"seed\": 11", "not JSON"},
                 {"\"to\": \"clock\"", "\"to\": \"nowhere\"", "unknown name 'nowhere'"},
                 {"[0, 152]", "[0]", "not a pair 'at'"},
                 {"[395, 380]", "[1e9, 380]", "out of range 'bounds'"},
                 {"[0, 152]", "[0, 30]", "too short"},
                 {"{\"id\": \"station\",", "{\"id\": \"stub\", \"at\": [9, 9]}, {\"id\": \"station\",", "dead end"}};
    for (const auto& each : cases) {
        EXPECT_THAT([&] { RoadNetwork{MapLayout::Parse(ReplaceAll(sound, each.was, each.becomes))}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.reason)));
    }
}

}  // namespace
}  // namespace busline::art
