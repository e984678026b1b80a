/*
 * Follows a bus career from route to route and checks rewards, markers, heads-up display and
 * clean-up on the way. The manager goes from armed through boarding and driving to deboarding,
 * then on to the next route. Career lays out three stops and two routes, PutBus drops the bus
 * wherever a test needs it, and Reaches waits for a state with a time limit. The later tests break
 * the sequence off by a restart, by destroying the manager or by disabling it, and check that
 * nothing stays hidden or locked.
 */
#include "game/missions/career/mission_manager.h"

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "engine/ui/canvas.h"
#include "game/bus/cameras/follow_camera_controller.h"
#include "game/missions/markers/end_point_floating_marker.h"
#include "game/missions/markers/mission_indicator.h"
#include "kits/vehicle/car_controller.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using State = MissionManager::MissionState;

TEST(RouteRewards, FollowTheTimeAndTheDistance) {
    // Coins are ten per kilometre with halves rounded to the even number: 10.25 km gives 102.5 and
    // so 102. The star limits fit 50, 60, 65 and 70 percent of the 120 passed in, that is 60, 72,
    // 78 and 84 seconds. A time exactly on a limit still earns the higher number.
    const struct {
        float kilometres, seconds;
        int coins, stars, xp;
    } cases[] = {{10, 60, 100, 5, 416},         {10, 60.01f, 100, 4, 368}, {10.25f, 72, 102, 4, 374},
                 {10.35f, 72.01f, 104, 3, 327}, {15, 78.01f, 150, 2, 357}, {20, 84.01f, 200, 1, 364}};
    for (const auto& c : cases) {
        const RouteRewards rewards = RewardsForRoute(c.kilometres, c.seconds, 120, 20);
        EXPECT_EQ(std::tie(rewards.coins, rewards.stars, rewards.xp), std::tie(c.coins, c.stars, c.xp)) << c.seconds;
    }
}

/// Stops a, b and c lie 100 m apart along z, and the bus is a weightless body that is put in place.
struct Career : testing::Test {
    Career() {
        bus.SetTag("Player");
        bus.SetPosition({0, 0, -50});
        hud.SetTag("HUD");
        // There is no ground in the scene, so with gravity the bus would fall away from the stops.
        body.usesGravity = false;
        database.availableRoutes = {{.startStopId = "a", .endStopId = "b"}, {.startStopId = "b", .endStopId = "c"}};
        manager.missionDatabase = database;
    }

    static SceneObject& AddStop(const std::string& id, float z) {
        SceneObject& stop = CreateObject(id);
        stop.SetPosition({0, 0, z});
        stop.Add<BusStop>([&](BusStop& added) { added.stopId = id; });
        return stop;
    }

    // Always sets the speed as well, so nothing of an earlier drive is carried over.
    void PutBus(float z, float speed = 0) {
        bus.SetPosition({0, 0, z});
        body.SetVelocity({0, 0, speed});
    }

    // Returns as soon as the state is seen. A false result also means that the whole time has
    // passed without it, which several tests rely on.
    bool Reaches(State state, float seconds) const {
        return engine.RunUntil([&] { return manager.State() == state; }, seconds);
    }

    // Leaves the bus standing at stop a with the first route under way.
    void Board() {
        PutBus(0);
        ASSERT_TRUE(Reaches(State::DrivingToEnd, 5));
    }

    // Members are constructed in this order, so the engine exists before anything is created in
    // it, and the stops before the manager that looks for them.
    TestEngine engine;
    SceneObject& a = AddStop("a", 0);
    SceneObject& b = AddStop("b", 100);
    SceneObject& c = AddStop("c", 200);
    SceneObject& bus = CreateObject("Bus");
    RigidBody& body = bus.Add<RigidBody>();
    SceneObject& hud = CreateObject("Hud");
    MissionDatabase& database = engine.Spawn<MissionDatabase>();
    MissionManager& manager = engine.Spawn<MissionManager>();
};

TEST_F(Career, AFastBusRollsThroughTheStartStopAndASlowOneIsBraked) {
    ASSERT_TRUE(Reaches(State::Armed, 1));
    PutBus(-3, 5);
    // At 5 m/s the bus crosses the stop and is 7 m beyond it when the time is up. At 2 m/s it is
    // caught within a metre and its speed set to zero.
    EXPECT_FALSE(Reaches(State::BoardingAtStart, 2));
    PutBus(-3, 2);
    ASSERT_TRUE(Reaches(State::BoardingAtStart, 0.5f));
    EXPECT_EQ(Length(body.Velocity()), 0);
    EXPECT_EQ(kIsBoardingActive.Get(), 1);
    EXPECT_EQ(hud.Get<CanvasGroup>()->alpha, 0);

    EXPECT_FALSE(Reaches(State::DrivingToEnd, 3.2f));
    // The boarding value drops before the state changes: for a short while the passengers are in,
    // but the route has not begun.
    EXPECT_EQ(kIsBoardingActive.Get(), 0);
    EXPECT_TRUE(Reaches(State::DrivingToEnd, 0.3f));
    EXPECT_EQ(hud.Get<CanvasGroup>()->alpha, 1);
}

TEST_F(Career, TheNearestOfSeveralEndStopsEndsTheRouteAtAnySpeed) {
    // Shares its ID with the stop at 100 m. Both get a marker, but the route's end is the one
    // nearer to the bus, and once that is hidden the other takes over.
    SceneObject& otherB = AddStop("b", 500);
    manager.endMarkerPrefab = [](SceneObject&) {};
    Board();
    EXPECT_EQ(FindNamed("EndMarkers")->Children().size(), 2u);
    EXPECT_EQ(manager.GetCurrentEndPoint(), &b);
    b.SetActive(false);
    EXPECT_EQ(manager.GetCurrentEndPoint(), &otherB);

    // Unlike the start, the end does not ask for a low speed: at 20 m/s the bus is still caught, a
    // little over 2 m before the stop.
    PutBus(490, 20);
    ASSERT_TRUE(Reaches(State::DeboardingAtEnd, 1));
    EXPECT_NEAR(bus.Position().z, 497.7f, 0.5f);
}

TEST_F(Career, TheNextRouteBoardsByItselfWithTheBusHeldAndMovesTheMarkers) {
    auto& pin =
        engine.Spawn<EndPointFloatingMarker>([](auto& added) { added.endPointMarkerPrefab = [](SceneObject&) {}; });
    Board();
    // The pin hovers 4 m above the end stop of the current route.
    EXPECT_EQ(pin.Marker()->Position(), Vec3(0, 4, 100));
    PutBus(100);
    // The end of the first route is the start of the second, so the bus is already in place and
    // boards without being moved.
    ASSERT_TRUE(Reaches(State::BoardingAtStart, 8));
    EXPECT_EQ(manager.GetCurrentStartPoint(), &b);
    EXPECT_EQ(pin.Marker()->Position(), Vec3(0, 4, 200));
    engine.Run(1);
    // The display must stay hidden through the second boarding, even though the arrival before it
    // has ended.
    EXPECT_EQ(hud.Get<CanvasGroup>()->alpha, 0);
}

TEST_F(Career, TheArrowMovesFromTheStartStopToTheEndStopAndGoes) {
    ASSERT_TRUE(Reaches(State::Armed, 1));
    engine.Spawn<MissionIndicator>().arrowPrefab = [](SceneObject& root) { root.SetName("Arrow"); };
    // At 5 m the arrow still hangs on the start stop, and at 4.9 m it has moved on. 96 is within 4
    // m of the end stop, where no arrow is left.
    for (const auto& [z, under] : {std::pair{-5.0f, &a}, {-4.9f, &b}, {96.0f, nullptr}}) {
        PutBus(z);
        engine.Run(0.2f);
        const SceneObject* arrow = FindNamed("Arrow");
        EXPECT_EQ(arrow ? arrow->Parent() : nullptr, under) << z;
    }
}

TEST_F(Career, MissingStopsTimeOutAndARestartTriesAgain) {
    b.SetActive(false);
    EXPECT_FALSE(BusStop::WithId("b"));
    engine.Step(305);
    EXPECT_TRUE(engine.log.Has("Timed out waiting for stops. Missing: start(a), end(b)"));
    b.SetActive(true);
    // The stop is back, but a search that has timed out does not resume by itself; only the
    // restart looks again.
    EXPECT_FALSE(Reaches(State::Armed, 3));
    manager.RestartAllMissions();
    EXPECT_TRUE(Reaches(State::Armed, 1));
}

TEST_F(Career, ARestartWhileBoardingLeavesTheNewRouteArmed) {
    PutBus(0);
    ASSERT_TRUE(Reaches(State::BoardingAtStart, 1));
    // Moved away first, or the restarted route would board at once. Five seconds outlast a whole
    // boarding, so one that survived the restart would have reached the driving state by then.
    PutBus(-50);
    manager.RestartAllMissions();
    engine.Run(5);
    EXPECT_EQ(manager.State(), State::Armed);
}

TEST_F(Career, AStartRequestReachesSixMetres) {
    ASSERT_TRUE(Reaches(State::Armed, 1));
    PutBus(-8);
    manager.TryStartMission();
    EXPECT_TRUE(engine.log.Has("Too far from START to begin. Dist=8.0 / req≤5"));
    PutBus(-5.9f);
    // No frame is run before the check: an accepted request changes the state within the call.
    manager.TryStartMission();
    EXPECT_EQ(manager.State(), State::BoardingAtStart);
}

TEST_F(Career, ForcingTheEndMovesTheBusAndPaysOnce) {
    Board();
    manager.UI_ForceCompleteMission();
    // Forcing the end puts the bus where an ordinary arrival would count too. The route must still
    // be paid only once while the career moves on to the second.
    engine.Run(7.3f);
    EXPECT_EQ(manager.CurrentRouteIndex(), 1);
    EXPECT_EQ(engine.log.Count("Coins Earned"), 1);
}

TEST_F(Career, AfterTheLastRouteFireworksBurstEveryOnePointEightSecondsAndARestartSweepsThemAway) {
    // With a single route left, the first arrival already completes the career.
    database.availableRoutes.resize(1);
    SceneObject& panel = CreateObject("AllComplete");
    manager.allMissionsCompletePanel = panel;
    Board();
    PutBus(100);
    // Collected anew on each call, as fireworks come and go between frames.
    const auto fireworks = [&] {
        std::vector<SceneObject*> found;
        for (SceneObject* child : panel.Children()) {
            if (child->Name() == "FinalFirework") found.push_back(child);
        }
        return found;
    };
    ASSERT_TRUE(engine.RunUntil([&] { return !fireworks().empty(); }, 10));

    // Three a burst; a burst takes 0.3 s and the pause 1.5 s, so 5.3 s hold three bursts and a firework lives 1.2 s.
    std::vector<Ref<SceneObject>> seen;
    size_t mostAtOnce = 0;
    for (float elapsed = 0; elapsed < 5.3f; elapsed += engine.frameTime) {
        for (SceneObject* firework : fireworks()) {
            if (std::ranges::count(seen, firework, &Ref<SceneObject>::Get) == 0) seen.emplace_back(firework);
        }
        mostAtOnce = std::max(mostAtOnce, fireworks().size());
        engine.Step();
    }
    // Bursts begin at 0, 1.8 and 3.6 seconds and the fourth would come at 5.4, hence three times
    // three. The last of a burst is gone 1.5 seconds after its start, so bursts never overlap.
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(mostAtOnce, 3u);

    // The third burst has died out by now, so a count of two is first met while the fourth is
    // growing.
    ASSERT_TRUE(engine.RunUntil([&] { return fireworks().size() == 2; }, 2)) << "in mid-burst";
    manager.RestartAllMissions();
    // Longer than a firework lives, so one launched after the restart is what this would reveal,
    // along with particles that were merely hidden.
    engine.Run(1.3f);
    EXPECT_TRUE(fireworks().empty());
    EXPECT_FALSE(FindNamed("Particle_0", Inactive::Include));
    EXPECT_TRUE(Reaches(State::Armed, 1));
}

TEST_F(Career, BoardingCutShortWithItsCareerGivesTheBusAndTheHudBack) {
    const CarController& car = bus.Add<CarController>();
    PutBus(0);
    ASSERT_TRUE(Reaches(State::BoardingAtStart, 1));
    ASSERT_FALSE(car.IsEnabled());
    Destroy(&manager.Owner());
    // The destruction takes effect in this frame, in the middle of boarding, and must undo what
    // the boarding had switched off.
    engine.Step();
    EXPECT_TRUE(car.IsEnabled());
    EXPECT_EQ(hud.Get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(kIsBoardingActive.Get(), 0);
}

TEST_F(Career, AnArrivalCutShortGivesTheBusAndTheHudBack) {
    const CarController& car = bus.Add<CarController>();
    Board();
    PutBus(100);
    ASSERT_TRUE(Reaches(State::DeboardingAtEnd, 1));
    EXPECT_FALSE(car.IsEnabled());
    // Here no frame is run afterwards, so disabling has to give everything back at once.
    manager.SetEnabled(false);
    EXPECT_TRUE(car.IsEnabled());
    EXPECT_EQ(hud.Get<CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace busline
