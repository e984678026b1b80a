/*
 * Checks the way to the next stop from bare path geometry up to what the minimap draws. The first
 * tests call the path functions and the waypoint graph directly. The Gps fixture then lays a
 * straight road with a mission on it and lets the router plan, while the tests drive or drop the
 * bus and read the route in metres or in map units. The remaining tests cover the map's follower
 * and two inspector objects, whose findings are partly read from the log.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/missions/guidance/gps_style_minimap_router.h"
#include "game/missions/guidance/inspectors/route_line_inspector.h"
#include "game/missions/guidance/inspectors/waypoint_connection_debugger.h"
#include "game/missions/guidance/minimap_follow.h"
#include "game/missions/guidance/mission_minimap_marker.h"
#include "game/missions/guidance/polyline.h"
#include "scenes/missions/minimap/guidance_inspectors.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;

SceneObject& Place(const std::string& name, Vec3 position, const std::string& tag = "") {
    SceneObject& object = CreateObject(name);
    object.SetPosition(position);
    object.SetTag(tag);
    return object;
}

// Point i lies at first + step * i, so 101 points at 6 m reach exactly 600 m. They share one name
// and are told apart by position only.
void LayWaypoints(Vec3 first, Vec3 step, int count) {
    for (int i = 0; i < count; ++i) Place("WayPoint", first + step * static_cast<float>(i), kWaypointTag);
}

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2{x, y}) < 0.1f; }

TEST(Polyline, IsDensifiedSmoothedAndThinnedWithItsEndsKept) {
    // No gap may exceed 6: the 20 m leg gets points at 6, 12 and 18. The 12 m leg is an exact
    // multiple, so its last inserted point falls on its end and (12, 20) appears twice. The 3 m
    // leg gets none.
    const std::vector<Vec3> dense = DensifyPath({{0, 0, 0}, {0, 0, 20}, {12, 0, 20}, {15, 0, 20}}, 6);
    std::vector<Vec2> plan;
    std::ranges::transform(dense, std::back_inserter(plan), ToPlan);
    EXPECT_THAT(plan, ElementsAre(IsAt(0, 0), IsAt(0, 6), IsAt(0, 12), IsAt(0, 18), IsAt(0, 20), IsAt(6, 20),
                                  IsAt(12, 20), IsAt(12, 20), IsAt(15, 20)));
    const std::vector<Vec3> smooth = ChaikinSmooth(dense, 2);
    // Each smoothing pass doubles the points, so 9 become 18 and then 36, and the corner at (0,
    // 20) is cut off.
    EXPECT_EQ(smooth.size(), 4 * dense.size());
    EXPECT_GT(DistanceToPolyline({0, 0, 20}, smooth), 0.3f);

    const std::vector<Vec3> thin = SimplifyPath(smooth, 2);
    EXPECT_EQ(thin.front(), dense.front());
    EXPECT_EQ(thin.back(), dense.back());
    // The last gap is left out of the check, since the end point is kept however near its
    // neighbour lies.
    for (size_t i = 1; i + 1 < thin.size(); ++i) EXPECT_GE(Distance(thin[i - 1], thin[i]), 2);
}

TEST(WaypointGraph, LinksMoreNearestInALargerTown) {
    // The pairs fit 0.06 links per waypoint, halves rounded to the even number, held between 4 and
    // 10. 75 gives 4.5 and so 4, 125 gives 7.5 and so 8, and 5000 would give 300 but stops at 10.
    const std::pair<int, int> cases[] = {{1, 4}, {75, 4}, {76, 5}, {124, 7}, {125, 8}, {159, 10}, {5000, 10}};
    for (const auto& [waypoints, links] : cases) EXPECT_EQ(NearestLinkCount(waypoints), links) << waypoints;
}

TEST(WaypointGraph, NearestLinksJoinFarClustersBothWaysAndSearchesAvoidLostNodes) {
    TestEngine game;
    LayWaypoints({0, 0, 0}, {0, 0, 10}, 3);
    Place("Far", {0, 0, 500}, kWaypointTag);
    WaypointGraph graph(FindAllWithTag(kWaypointTag));
    // The far node has nobody within 10 m and is joined to its one nearest, node 2. Node 2 lists
    // it in return, although node 3 is not among its own nearest.
    graph.Link(10, 1);
    EXPECT_THAT(graph.NeighboursOf(2), ElementsAre(1, 3));
    EXPECT_THAT(graph.FindPath(0, 3, 100).path, ElementsAre(0, 1, 2, 3));
    // The last argument limits the search: three rounds are too few to arrive at the fourth node.
    EXPECT_TRUE(graph.FindPath(0, 3, 3).path.empty());

    Destroy(graph.ObjectOf(1));
    game.Step();
    // Nodes 0 and 2 are equally far from the gap, and the lower index wins. The only way to node 3
    // led through the destroyed node, so no path is left.
    EXPECT_EQ(graph.FindNearestWaypoint({0, 0, 10}), 0);
    EXPECT_TRUE(graph.FindPath(0, 3, 100).path.empty());
}

/// A straight road of 600 m along z with a stop at each end, and a bus that is put in place.
struct Gps : testing::Test {
    Gps() {
        LayWaypoints({0, 0, 0}, {0, 0, 6}, 101);
        for (const auto& [id, z] : {std::pair{"a", 0.0f}, {"b", 600.0f}}) {
            Place(id, {0, 0, z}).Add<BusStop>([&](BusStop& stop) { stop.stopId = id; });
        }
        manager.missionDatabase = game.Spawn<MissionDatabase>();
        manager.missionDatabase->availableRoutes = {{.startStopId = "a", .endStopId = "b"}};
        // The map's name and size are set before the first frame, because nothing here hands the
        // map to the router.
        minimap.Owner().SetName("HUD Mini Map");
        minimap.Transform().SetSizeDelta({256, 200});
    }

    // Puts the bus at the first stop and returns once a route has been planned.
    void Depart() {
        bus.SetPosition({0, 0, 0});
        ASSERT_TRUE(game.RunUntil([&] { return !gps.FullRoutePoints().empty(); }, 10));
    }

    void DriveTo(Vec3 place, float metresPerSecond) {
        // The exact comparison does end the loop, because MoveTowards lands on the target itself
        // when less than one step remains.
        while (bus.Position() != place) {
            bus.SetPosition(MoveTowards(bus.Position(), place, metresPerSecond * game.frameTime));
            game.Step();
        }
    }

    // The fixture does not make this child, so call this only after the router has drawn a route.
    UILineRenderer& Line() const { return *minimap.Owner().FindChild("UpcomingRoute")->Get<UILineRenderer>(); }

    TestEngine game;
    // Starts 50 m short of the first stop, so no mission is under way until Depart.
    SceneObject& bus = Place("Bus", {0, 0, -50}, kPlayerTag);
    Image& minimap = game.Spawn<Image>();
    MissionManager& manager = game.Spawn<MissionManager>();
    GPSStyleMinimapRouter& gps = game.Spawn<GPSStyleMinimapRouter>();
};

TEST_F(Gps, KeepsUpWithAFastBusThatSwingsWideAndCapsItsTrail) {
    gps.maxRoutePoints = 10;
    Depart();
    // The detour stays 17 m off the road, below the 20 m that cause a new plan, so the same route
    // must be followed all along. The trail then keeps its ten newest points, in driving order.
    DriveTo({17, 0, 50}, 25);
    DriveTo({17, 0, 150}, 25);
    DriveTo({0, 0, 400}, 25);
    EXPECT_NEAR(gps.RouteAhead().front().z, 408, 8);
    EXPECT_EQ(gps.TraveledPoints().size(), 10u);
    EXPECT_TRUE(std::ranges::is_sorted(gps.TraveledPoints(), {}, [](Vec3 point) { return point.z; }));
    EXPECT_NEAR(gps.TraveledPoints().back().z, 393, 7);
}

TEST_F(Gps, PlansAgainOnlyBeyondTwentyMetres) {
    Depart();
    bus.SetPosition({19.9f, 0, 100});
    game.Run(7);
    // The route still begins at the stop, so it is the first one; a new plan would begin at the
    // bus.
    EXPECT_EQ(gps.FullRoutePoints().front(), Vec3(0, 0, 0));
    bus.SetPosition({20.1f, 0, 100});
    game.Run(3.1f);
    EXPECT_EQ(gps.FullRoutePoints().front(), bus.Position());
}

TEST_F(Gps, TheSameMissionAgainGetsARouteAgain) {
    Depart();
    DriveTo({0, 0, 40}, 20);
    // The restarted mission has the same stops as before, so the router must not take the old
    // route as still valid.
    manager.RestartAllMissions();
    game.Run(1.1f);
    EXPECT_FALSE(Line().IsEnabled());
    EXPECT_TRUE(gps.TraveledPoints().empty());
    Depart();
    EXPECT_TRUE(Line().IsEnabled());
}

TEST_F(Gps, AFailedPlanKeepsTheRoute) {
    // Laid before Depart so that the graph includes them. This second road is linked only within
    // itself, so the search uses up all 101 nodes of the first and gives up.
    LayWaypoints({900, 0, 0}, {0, 0, 6}, 20);
    Depart();
    const std::vector<Vec3> route = gps.FullRoutePoints();
    gps.CalculateNewRoute({0, 0, 0}, {900, 0, 0});
    EXPECT_TRUE(game.log.Has("A* failed after 101 iterations. OpenSet=0, ClosedSet=101"));
    EXPECT_EQ(gps.FullRoutePoints(), route);
}

TEST_F(Gps, ProjectsHeadingUpAtTheScaleOfAnOrthographicCamera) {
    Depart();
    bus.SetRotation(Yaw(90));
    // The bus faces +x, so 50 m along x is straight up on the map and -20 along z is 20 to the
    // right. Height is ignored.
    EXPECT_THAT(gps.WorldToMinimapPosition({50, 9, -20}), IsAt(20, 50));
    game.Spawn<Camera>([](Camera& camera) {
        camera.isOrthographic = true;
        // Half the view's height: 120 m fill the map's 200 units, so the stop 600 m to the left is
        // drawn at -1000.
        camera.orthographicSize = 60;
    });
    game.Step();
    EXPECT_THAT(Line().Points().front(), IsAt(0, 0));
    EXPECT_THAT(Line().Points().back(), IsAt(-1000, 0));
}

TEST_F(Gps, TheMarkerStaysWithinTheRimAndIsMirroredAsSet) {
    auto& marker = game.Spawn<MissionMinimapMarker>([&](auto& added) { added.minimapRect = minimap.Transform(); });
    game.Step();
    // Before a mission is under way the marker is invisible.
    EXPECT_EQ(GroupAlpha(marker.markerRect->Owner()), 0);
    Depart();
    // A stop 30 m ahead is shown at 30, and one 500 m to the right is held at 80. Inverting the
    // axes mirrors the place alone, whereas a map scaled by -1 mirrors the place and the turn. In
    // the last case the bus is above the stop, and the difference in height is ignored.
    const struct {
        Vec3 bus;
        bool inverts;
        float mapScaleX;
        Vec2 place;
        float turn;
    } cases[] = {{{0, 0, 570}, false, 1, {0, 30}, 0},
                 {{-500, 0, 600}, false, 1, {80, 0}, -90},
                 {{-500, 0, 600}, true, 1, {-80, 0}, -90},
                 {{-500, 0, 600}, true, -1, {80, 0}, 90},
                 {{0, 9, 600}, false, 1, {0, 0}, 0}};
    for (const auto& c : cases) {
        bus.SetPosition(c.bus);
        marker.androidInvertX = marker.androidInvertY = c.inverts;
        minimap.Owner().SetLocalScale({c.mapScaleX, 1, 1});
        game.Step();
        EXPECT_THAT(marker.markerRect->AnchoredPosition(), IsAt(c.place.x, c.place.y));
        // Compared as a difference of angles, since -90 and 270 are the same turn.
        EXPECT_NEAR(DeltaAngle(marker.markerRect->Owner().LocalEuler().z, c.turn), 0, 0.1f);
        EXPECT_EQ(GroupAlpha(marker.markerRect->Owner()), 1);
    }
}

TEST(MinimapFollow, FindsTheBusAgainAfterLosingIt) {
    TestEngine game;
    auto& follow = game.Spawn<MinimapFollow>([](MinimapFollow& added) { added.partialMatch = true; });
    SceneObject& spare = Place("Spare", {7, 0, 9});
    SceneObject& bus = Place("busmodel-5", {1, 0, 2});
    // Contains the bus's name with more text behind it, so only a partial match finds it. It must
    // serve once the bus itself is gone.
    spare.AddChild("BusModel-5 (copy)");
    spare.SetRotation(Yaw(90));
    game.Step(2);
    EXPECT_EQ(follow.Owner().Position(), Vec3(1, 50, 2));

    Destroy(&bus);
    game.Run(1.1f);
    EXPECT_EQ(game.log.Count("Player reference lost"), 1);
    EXPECT_EQ(follow.Owner().Position(), Vec3(7, 50, 9));
    // The map looks down with its upper edge along the heading, which for the turned object is +x.
    EXPECT_LT(Angle(follow.Owner().Up(), kRight), 0.1f);
}

TEST(WaypointConnectionDebugger, ReportsOnTheRadiusAndTriesAPath) {
    TestEngine game;
    auto& debugger = *Instantiate(BuildWaypointInspector).Get<WaypointConnectionDebugger>();
    // Too short for any two waypoints here, so each stands alone and the path test has to fail. At
    // 8 m, above the recommended 7.5, a path exists.
    debugger.connectionRadius = 6;
    game.Step();
    debugger.FindOptimalRadius();
    debugger.TestPath();
    for (const char* line : {"radius to 9m", "12 waypoints have NO connections", "Recommended connection radius: 7.5m",
                             "at least 7m", "NO PATH FOUND"}) {
        EXPECT_TRUE(game.log.Has(line)) << line;
    }
    EXPECT_FALSE(debugger.showTestPath);

    debugger.connectionRadius = 8;
    game.Step();
    debugger.TestPath();
    for (const char* line : {"Total connections: 24", "Waypoints in path: 7", "Total distance: 37m"}) {
        EXPECT_TRUE(game.log.Has(line)) << line;
    }
    EXPECT_TRUE(debugger.showTestPath);
}

TEST(RouteLineInspector, DrawsItsPatternsWithTheLine) {
    TestEngine game;
    auto& inspector = *Instantiate(BuildRouteLineInspector).Get<RouteLineInspector>();
    // Set before the first frame, in which the pattern is drawn: four points, 90 degrees apart, on
    // a circle of radius 90.
    inspector.testPoints = 4;
    game.Step();
    EXPECT_THAT(inspector.Owner().Get<UILineRenderer>()->Points(),
                ElementsAre(IsAt(90, 0), IsAt(0, 90), IsAt(-90, 0), IsAt(0, -90)));
    inspector.ForceVisibleTest();
    inspector.PrintLineInfo();
    EXPECT_TRUE(game.log.Has("Last point: (0.00, 100.00)"));
}

}  // namespace
}  // namespace busline
