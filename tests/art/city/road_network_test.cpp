/*
 * Builds a road network from each of three town layouts and holds it to measured limits: the
 * drives between neighbouring stops of the chain, the lanes beside the stops, and the turns at
 * junctions. Each parameterised test gets a layout's resource path, which the fixture parses
 * before it builds the network. The last test spoils the text of one sound map in several ways and
 * expects an exception that tells the reason.
 */
#include "art/city/plan/road_network.h"

#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "support/test_engine.h"
#include "support/town_gps.h"

namespace busline::art {
namespace {

class TownRoads : public testing::TestWithParam<const char*> {
protected:
    const MapLayout layout = MapLayout::Parse(Resources::Read(GetParam()).value());
    // Built from layout, which must stay declared above it, since members are initialised in the
    // order of their declaration.
    const RoadNetwork network{layout};
};

TEST_P(TownRoads, EveryRouteIsTheShortestWayAndTheGpsKeepsToIt) {
    ASSERT_GE(layout.chain.size(), 6u);
    TestEngine game;
    GPSStyleMinimapRouter& gps = AddTownGps(network);
    for (size_t i = 1; i < layout.chain.size(); ++i) {
        SCOPED_TRACE(layout.chain[i]);
        const Pose from = network.StopNamed(layout.chain[i - 1]).pose;
        const Pose to = network.StopNamed(layout.chain[i]).pose;
        const Path drive = network.Drive(from, to);
        EXPECT_THAT(drive.Length(), testing::AllOf(testing::Ge(300), testing::Le(600)));
        gps.CalculateNewRoute(from.position, to.position);
        // at() throws on an empty route, so a GPS that finds no way fails here; the loop below
        // would pass over no points and notice nothing.
        ASSERT_EQ(gps.FullRoutePoints().at(0), from.position);
        for (const Pose& onLine : Path(gps.FullRoutePoints()).Every(4)) {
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
        // The lane runs 1.4 to 1.6 to the right of the stop, while the platform lies more than 3
        // to its left.
        EXPECT_NEAR(Dot(path.PointAt(along) - stop.pose.position, stop.pose.Right()), 1.5f, 0.1f);
        EXPECT_LT(Dot(stop.platform.position - stop.pose.position, stop.pose.Right()), -3);
        // The distance to the nearer end of the lane. Above 18, it also keeps the samples 10
        // before and 10 after the stop on the lane.
        EXPECT_GT(std::min(along, path.Length() - along), 18);
        EXPECT_LT(Angle(path.PoseAt(along - 10).rotation, path.PoseAt(along + 10).rotation), 5);
    }
    EXPECT_LT(network.Drive(network.spawn, network.StopNamed(layout.chain[0]).pose).Length(), 60);
}

TEST_P(TownRoads, TurnsAreWideAndClearOfTheKerbs) {
    for (const RoadNetwork::Turn& turn : network.turns) {
        SCOPED_TRACE(layout.junctions[network.lanes[turn.fromLane].toJunction].id);
        // Length over angle in radians is the mean radius, which must exceed 13: a quarter turn
        // has to be longer than 13 * 1.571, about 20.4.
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
    // If the map's text changes so that a 'was' no longer occurs in it, nothing is replaced,
    // nothing throws, and that case fails.
    for (const auto& each : cases) {
        EXPECT_THAT([&] { RoadNetwork{MapLayout::Parse(ReplaceAll(sound, each.was, each.becomes))}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.reason)));
    }
}

}  // namespace
}  // namespace busline::art
