/*
 * Follows people at a bus stop from spawning, through being accepted by the stop's queue, to
 * walking into the bus or back to their place. The Stop fixture puts a bus and a queue at the
 * origin, and tests move the bus, work its doors or call boarding directly. Walking, doors and
 * crowds advance with game time, so the checks sit just before and just after the moment at which
 * something should happen.
 */
#include <gtest/gtest.h>

#include "game/missions/crowds/bus_stop_trigger.h"
#include "game/missions/crowds/pedestrian_walker.h"
#include "game/missions/passengers/bus_door_controller.h"
#include "game/missions/passengers/bus_stop_passenger_spawner.h"
#include "game/missions/passengers/bus_stop_setup_helper.h"
#include "game/missions/passengers/passenger_boarding_controller.h"
#include "support/test_engine.h"

namespace busline {
namespace {

// Serves as the prefab: Instantiate and the prefab lists of the spawner, the crowds and the pool
// take this function and run it on a new object.
void BuildPassenger(SceneObject& root) {
    root.Add<PersonAnimator>();
    root.Add<PassengerBoardingController>();
}

SceneObject& Place(const char* name, const char* tag, Vec3 position) {
    SceneObject& object = CreateObject(name);
    object.SetTag(tag);
    object.SetPosition(position);
    return object;
}

// Counts people whether or not a queue has accepted them, so comparing it with the queue's size
// shows who was refused.
size_t PeopleAbout() { return FindAll<PassengerBoardingController>().size(); }

/// A stop at the origin with the bus standing at it.
struct Stop : testing::Test {
    Stop() { bus.AddChild("Door").SetTag(kDoorTag); }

    static PassengerBoardingController& PassengerAt(float x) {
        return *Instantiate(BuildPassenger, {kRight * x}).Get<PassengerBoardingController>();
    }

    busStopPeoples& AddCrowds() {
        auto& crowds = engine.Spawn<busStopPeoples>();
        crowds.personPrefabs = {BuildPassenger};
        return crowds;
    }

    // The bus jumps instead of driving. The run afterwards gives the scripts time to notice the
    // new distance, so a check can follow directly.
    void PutBus(float z) {
        bus.SetPosition(kForward * z);
        engine.Run(0.6f);
    }

    TestEngine engine;
    SceneObject& bus = Place("Bus", "Player", {});
    BusStopPassengers& queue = engine.Spawn<BusStopPassengers>();
};

TEST_F(Stop, TakesOnlyItsOwnPassengers) {
    auto& foreign = engine.Spawn<PassengerSpawnPoint>();
    foreign.stopId = 7;
    // Standing close is not enough: the spawn point belongs to stop 7, which this queue does not
    // serve.
    EXPECT_FALSE(queue.TryRegisterSpawnedPassenger(&PassengerAt(1), &foreign));
    // No spawn point is involved here, so the distance of 12.5 alone causes the refusal.
    EXPECT_FALSE(queue.RegisterPassenger(&PassengerAt(12.5f)));
    EXPECT_TRUE(BusStopPassengers::TryRegisterByStopId(&PassengerAt(1), 1, kRight));
    // Once a platform root is set, a passenger that is not under it in the hierarchy is refused,
    // even one unit away.
    queue.platformRoot = queue.Owner();
    EXPECT_FALSE(queue.RegisterPassenger(&PassengerAt(1)));
    EXPECT_EQ(queue.Passengers().size(), 1u);
}

TEST_F(Stop, BoardingDropsWhoeverHasStrayedAndWalksTheRestIn) {
    const Ref<PassengerBoardingController> near = PassengerAt(3), stray = PassengerAt(3);
    for (const auto& passenger : {near, stray}) queue.RegisterPassenger(passenger);
    // Moved after it was accepted, so the distance has to be checked again when boarding starts.
    // The stray is let go completely: it has no stop and does not walk.
    stray->Owner().SetPosition(kRight * 13.0f);
    queue.StartBoardingAll();
    EXPECT_TRUE(queue.Passengers().empty());
    EXPECT_FALSE(stray->busStopOwner || stray->IsBoarding());

    engine.Run(1.7f);
    // A Ref turns false once its object is destroyed, which is how boarding ends. The three units
    // are still being walked at 1.7 seconds and are done by 2.0.
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->animator->IsWalking());
    engine.Run(0.3f);
    EXPECT_FALSE(near);
}

TEST_F(Stop, TheSpawnerFillsItsPointsOnceAndReportsOnlyWhoWasAccepted) {
    for (const float x : {2.0f, 4.0f, 14.0f, 16.0f}) Place("Point", kStopPeopleTag, kRight * x);
    auto& spawner = queue.Owner().Add<BusStopPassengerSpawner>();
    spawner.passengerPrefabs = {BuildPassenger};
    // More than the four points can hold. The points at 2 and 4 are within the stop's reach and
    // those at 14 and 16 are not, so three people appear but only two count as registered. The
    // second call adds nobody.
    spawner.minPassengers = 6;
    engine.Step();
    spawner.SpawnPassengers();
    spawner.SpawnPassengers();
    EXPECT_EQ(PeopleAbout(), 3u);
    EXPECT_EQ(engine.log.Count("Successfully registered"), 2);
    spawner.DespawnPassengers();
    engine.Step();
    EXPECT_EQ(PeopleAbout(), 0u);
}

TEST_F(Stop, TheSetUpHelperDerivesTheIdFromThePlace) {
    EXPECT_EQ(GenerateStopIdFromPosition({-50, 0, -60.5f}), 1051);
    SceneObject& stop = Place("Other", "", {12.5f, 0.5f, -3.25f});
    // Only the helper is added; within a step the object also has a queue that allows just the
    // derived id, and a door target at the bus.
    stop.Add<BusStopSetupHelper>();
    engine.Step();
    EXPECT_EQ(stop.Get<BusStopPassengers>()->allowedStopIds, std::vector{931});
    EXPECT_EQ(stop.FindChild(kDoorTargetName)->Position(), bus.Position());
}

TEST_F(Stop, DoorsCallThePassengersOnceTheyAreOpen) {
    auto& doors = bus.Add<BusDoorController>();
    // Door 0 swings by -90 degrees and door 3 by +90, measured from their closed heading: 10
    // becomes -80 and 0 becomes 90. Slots 1 and 2 stay empty and must be passed over.
    doors.doors[0] = bus.AddChild("First", {}, Yaw(10));
    doors.doors[3] = bus.AddChild("Last");
    doors.stop = queue;
    engine.Step();
    // The second round would show a closed heading that had drifted, or a call to the passengers
    // that came only the first time.
    for (int opening = 1; opening <= 2; ++opening) {
        doors.OpenAllDoors();
        engine.Run(0.9f);
        // A repeated call in mid-swing must not start the opening over: passengers are still
        // uncalled at 0.9 seconds and have been called exactly once by 1.1.
        doors.OpenAllDoors();
        EXPECT_EQ(engine.log.Count("StartBoardingAll called"), opening - 1);
        engine.Run(0.2f);
        EXPECT_EQ(engine.log.Count("StartBoardingAll called"), opening);
        EXPECT_NEAR(Heading(doors.doors[0]->Forward()), -80, 0.01f);
        EXPECT_NEAR(Heading(doors.doors[3]->Forward()), 90, 0.01f);
        doors.CloseAllDoors();
        engine.Run(1.1f);
        EXPECT_NEAR(Heading(doors.doors[0]->Forward()), 10, 0.01f);
    }
}

TEST_F(Stop, WhoeverTheBusLeavesBehindWaitsAgainAndOpensNoDoorsOnTheRoad) {
    auto& doors = bus.Add<BusDoorController>();
    const Ref<PassengerBoardingController> late = &PassengerAt(6);
    queue.RegisterPassenger(late);
    doors.OpenAllDoors();
    queue.StartBoardingAll();
    engine.Run(1);
    ASSERT_TRUE(late->IsBoarding());

    doors.CloseAllDoors();
    PutBus(30);
    // Time enough to give up the walk, return to the old place and join the queue again without
    // being registered anew.
    engine.Run(4);
    EXPECT_FALSE(late->IsBoarding());
    EXPECT_LT(Distance(late->Owner().Position(), kRight * 6.0f), 0.35f) << "back where it waited";
    EXPECT_EQ(queue.Passengers().size(), 1u);
    // Nobody is walking to the bus any more, so there is no one to open for.
    doors.LetWalkersIn();
    EXPECT_FALSE(doors.DoorsOpen()) << "a stop at a red light";

    PutBus(0);
    queue.StartBoardingAll();
    engine.Run(5);
    EXPECT_FALSE(late) << "it boards the next time";
}

TEST_F(Stop, CrowdsWaitForTheMissionKeepToTheirCapAndLeaveBeyondTheOuterDistance) {
    for (int i = 0; i < 5; ++i) Place("Point", kStopPeopleTag, kRight * 4.0f);
    busStopPeoples& crowds = AddCrowds();
    PutBus(40);
    EXPECT_EQ(PeopleAbout(), 0u);
    crowds.OnMissionStarted();
    // Two distances keep the crowd from flickering: it appears somewhere between 55 and 45 and
    // leaves between 65 and 75. That is why 65 still has its people while 55, reached from farther
    // out, has none.
    for (const auto& [z, people] : {std::pair{40.0f, 12u}, {65.0f, 12u}, {75.0f, 0u}, {55.0f, 0u}, {45.0f, 12u}}) {
        PutBus(z);
        EXPECT_EQ(PeopleAbout(), people) << z;
        EXPECT_EQ(queue.Passengers().size(), people) << z;
    }
}

TEST_F(Stop, ACrowdThatWasLeftBehindInMidWalkBoardsTheNextTime) {
    Place("Point", kStopPeopleTag, kRight * 6.0f);
    busStopPeoples& crowds = AddCrowds();
    crowds.waitForMissionStart = false;
    crowds.maxActivePeople = 1;
    auto& doors = bus.Add<BusDoorController>();
    bus.Add<BusStopTrigger>();
    // The bus has to stand for about two seconds before its doors open: they are shut at 1.9 and
    // open at 2.2.
    engine.Run(1.9f);
    EXPECT_FALSE(doors.DoorsOpen());
    engine.Run(0.3f);
    EXPECT_TRUE(doors.DoorsOpen());

    PutBus(10);
    EXPECT_FALSE(doors.DoorsOpen()) << "the bus has driven off";
    // Beyond the distance at which crowds leave, so the return finds a full crowd instead of the
    // people caught in mid-walk.
    PutBus(100);
    PutBus(0);
    EXPECT_EQ(PeopleAbout(), 3u);
    engine.Run(10);
    EXPECT_EQ(PeopleAbout(), 0u);
    EXPECT_FALSE(doors.DoorsOpen());
    // One line per stay at the stop, not one per frame of standing.
    EXPECT_EQ(engine.log.Count("Bus stopped"), 2);
}

TEST_F(Stop, AWalkerGoesBackToItsPoolOnArrival) {
    auto& pool = engine.Spawn<PeoplePoolManager>();
    pool.personPrefabs = {BuildPassenger};
    SceneObject& person = *pool.GetFromPool(kRight * 3.0f, kNoRotation);
    auto& walker = person.Add<PedestrianWalker>();
    // For a person from the pool, this means being switched off and handed back. `person` is still
    // read at the end, which works only because the object is not destroyed.
    walker.destroyOnReach = true;
    walker.StartWalking(&bus);
    engine.Run(1.8f);
    EXPECT_EQ(pool.GetActiveCount(), 1);
    engine.Run(0.3f);
    EXPECT_EQ(pool.GetActiveCount(), 0);
    EXPECT_FALSE(person.IsActive());
}

}  // namespace
}  // namespace busline
