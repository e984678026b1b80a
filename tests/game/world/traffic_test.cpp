/*
 * Drives the traffic system and its cars on small road layouts with real physics. The Streets
 * fixture supplies ground, a player and a spawner without templates, so nothing appears until a
 * test places a car or hands over templates. Placing the first car also triggers the system's
 * first pass, which lays out the lanes, so settings that this pass reads must come before it. Most
 * car tests then run until a condition holds and look at positions, lights and right of way.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "game/bus/player_tag.h"
#include "game/world/traffic/landing_clearance.h"
#include "game/world/traffic/traffic_system.h"
#include "game/world/traffic/traffic_tuk_tuk.h"
#include "kits/traffic/traffic_lights.h"
#include "scenes/traffic/stop_line.h"
#include "scenes/traffic/traffic_vehicles.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline::Civis {
namespace {

using art::TrafficKind;
using Status = TrafficCar::StatusCar;
using Way = CivisWaypointsContainer;

/// Flat ground, a spawner without templates, and a player far out in the open.
struct Streets : TestEngine {
    Streets() {
        AddGround();
        system.player = player;
        // Otherwise the system would replace the limits that tests set with ones chosen for the
        // device's memory.
        system.autoAdjustForDevice = false;
    }

    static Way& Road(std::initializer_list<Vec2> nodes) {
        SceneObject& road = CreateObject("Road");
        // Nodes are given in plan, as x and z, and become children in driving order for side 1.
        for (const Vec2 node : nodes) road.AddChild("Node", FromPlan(node));
        return road.Add<Way>();
    }

    /// Four roads whose side 1 runs into a junction at the origin: from the south, west, north and east.
    static std::array<Way*, 4> Crossroads() {
        std::array<Way*, 4> roads;
        for (int i = 0; i < 4; ++i) {
            // Turning -z by 0, 90, 180 and 270 degrees gives south, west, north and east. Each
            // road comes in from 120 m out and ends 11 m short of the centre, which leaves the
            // junction itself without nodes.
            const Vec2 out = ToPlan(Yaw(90.0f * i) * -kForward);
            roads[i] = &Road({out * 120.0f, out * 60.0f, out * 22.0f, out * 11.0f});
        }
        return roads;
    }

    /// On side 1, so many metres from its start.
    TrafficCar& Put(Way& way, float along, TrafficKind kind = TrafficKind::ThreeWheeler) const {
        // Lane positions depend on the driving side, which the first pass applies. Without this
        // step the pose below would be read from roads not yet laid out.
        if (system.firstTime) Step();
        const Pose pose{way.AvanceNode(1, 0, along), way.NodeRotation(1, 0)};
        TrafficCar& car = *Instantiate(TrafficVehicleTemplate(kind, 0), pose).Get<TrafficCar>();
        car.atualWay = way.Owner();
        // The loop then moves on to the first node that lies ahead of the car. On a crossroads arm
        // the nodes are 0, 60, 98 and 109 m from the start, so a car put at 80 heads for node 2.
        // The distance must fall short of the last node, as that is what ends the loop.
        car.sideAtual = 1;
        while (Distance(way.Node(1, 0), way.Node(1, car.currentNode)) <= along) ++car.currentNode;
        return car;
    }

    void HidePlayer(float wallHeight = 10) const {
        // The wall stands on the ground 5 m west of where the player is at this moment, so the
        // player must be moved before the call. From the default place it stands at x 9, between
        // the player and roads further west.
        AddBlock(player.Position() + Vec3{-5, wallHeight / 2, 0}, {1, wallHeight, 300});
    }

    SceneObject& player = Scenes::Active().Create("Eye", {14, 0, 15});
    TrafficSystem& system = Spawn<TrafficSystem>();
};

TEST(DrivingRules, BrakeDemands) {
    // At the limit there is no braking, one over gives 190, and the demand has levelled off at
    // 1000 by ten over, since 55 asks for no more than 40.
    for (const auto [speed, demand] : {std::pair{30.0f, 0.0f}, {31, 190}, {40, 1000}, {55, 1000}}) {
        EXPECT_NEAR(OverSpeedBrake(speed, 30), demand, 0.01f) << speed;
    }
    // A small value in either argument is enough for the full 20000: 0.5 in the second here, 0.4
    // in the first below. With 20 and 10 the demand is just 432.
    EXPECT_EQ(ObstacleBrake(20, 0.5f), 20000);
    EXPECT_EQ(ObstacleBrake(0.4f, 3), 20000);
    EXPECT_EQ(ObstacleBrake(20, 10), 432);
}

TEST(TrafficSystem, LimitsFollowTheDevicesMemory) {
    const struct {
        int megabytes, vehicles;
        float radius, interval;
        int frameRate;
    } tiers[] = {
        {2048, 3, 60, 0.5f, 30}, {3072, 50, 150, 0.3f, 30}, {4096, 50, 150, 0.3f, 60}, {4097, 50, 150, 0.2f, 90}};
    for (const auto& tier : tiers) {
        Streets streets;
        Device::Get().info.memoryMegabytes = tier.megabytes;
        // The starting rate is above both caps of 30 and 60, so the last tier shows that a device
        // with more than 4096 MB keeps its own rate.
        Device::Get().targetFrameRate = 90;
        TrafficSystem& system = streets.system;
        system.autoAdjustForDevice = true;
        streets.Step();
        EXPECT_EQ(std::tuple(system.actualMaxVehicles, system.actualSpawnRadius, system.spawnCheckInterval,
                             Device::Get().targetFrameRate),
                  std::tuple(tier.vehicles, tier.radius, tier.interval, tier.frameRate));
    }
}

TEST(TrafficSystem, TheDrivingSideSetsLanesSpawnPointsMarksAndLights) {
    for (const int hand : {0, 1, 2}) {
        SCOPED_TRACE(hand);
        Streets streets;
        Streets::Road({{0, 0}, {0, 20}, {0, 50}});
        Streets::Road({{100, 0}, {100, 30}}).oneway = true;
        // A road without nodes is removed during the first pass, so it adds no spawn point and its
        // reference ends up empty.
        const Ref<Way> empty = Streets::Road({});
        const SceneObject& reversedMark = CreateObject("Road-Mark-Rev").AddChild("RoadMarkRev");
        TFShiftHand2& lights = streets.Spawn<TFShiftHand2>();
        lights.leftHandLights = CreateObject("Left");
        streets.system.trafficLightHand = hand;
        streets.Step();

        const auto& points = streets.system.wpDataSpawn;
        ASSERT_EQ(points.size(), 3u);
        // Each span gets one point at its middle: the two-way road has two and the one-way road
        // one. The second span runs from z 20 to 50, hence 35. Hand 0 drives on the right, at x
        // 2.5, and hands 1 and 2 on the left.
        EXPECT_LT(Distance(points[1].position, {hand == 0 ? 2.5f : -2.5f, 0, 35}), 0.01f);
        EXPECT_LT(Angle(points[1].rotation * kForward, kForward), 1);
        EXPECT_EQ(points[2].side, hand == 0 ? 1 : 0);
        EXPECT_EQ(reversedMark.IsActive(), hand != 0);
        EXPECT_EQ(lights.leftHandLights->IsActive(), hand != 0);
        EXPECT_FALSE(empty);
    }
}

TEST(TrafficSystem, ASpawnPointMustBeHiddenInRangeAndFree) {
    const struct {
        const char* name;
        float distance, wallHeight;
        bool isOccupied, spawns;
    } cases[] = {{"hidden", 15.1f, 10, false, true},
                 {"too near", 14.9f, 10, false, false},
                 {"too far", 151, 10, false, false},
                 {"seen over the wall", 40, 3, false, false},
                 {"occupied", 40, 10, true, false}};
    for (const auto& each : cases) {
        Streets streets;
        Streets::Road({{0, 0}, {0, 30}}).oneway = true;
        streets.player.SetPosition({each.distance, 0, 15});
        streets.HidePlayer(each.wallHeight);
        // The spawn point lies midway along the road at z 15, so a block 10 m further on is still
        // enough to make it occupied.
        if (each.isOccupied) AddBlock({0, 1, 25}, Vec3{1});
        streets.Step();
        // Templates arrive after the first pass, so that pass spawns nothing and the count
        // reflects the direct call alone.
        streets.system.IaCars = {TrafficVehicleTemplate(TrafficKind::Van, 0)};
        EXPECT_EQ(streets.system.TrySpawnVehicleAt(0), each.spawns) << each.name;
        EXPECT_EQ(streets.system.nVehicles, each.spawns ? 1 : 0) << each.name;
    }
}

TEST(TrafficSystem, FillsUpFiveAPassAndOnlyOnceWithoutAPlayer) {
    for (const bool hasPlayer : {true, false}) {
        Streets streets;
        for (float x = 0; x > -120; x -= 10) Streets::Road({{x - 5, -50}, {x - 5, 50}}).width = 2;
        streets.HidePlayer();
        if (!hasPlayer) streets.system.player = nullptr;
        streets.system.IaCars = {TrafficVehicleTemplate(TrafficKind::Saloon, 0)};
        // Seven is more than one pass of five and less than two, so the limit has to cut the
        // second pass short.
        streets.system.maxVehiclesWithPlayer = 7;
        streets.Run(4.9f);
        EXPECT_EQ(streets.system.nVehicles, 5);
        streets.Run(6);
        EXPECT_EQ(FindNamed(kCarContainerName)->Children().size(), hasPlayer ? 7u : 5u);
        EXPECT_EQ(streets.log.Has("No player set in Traffic System."), !hasPlayer);
    }
}

TEST(TrafficSystem, TheFirstPassAdoptsTheCarsAlreadyThereAndTheyCountAgainstTheLimit) {
    Streets streets;
    Way& road = Streets::Road({{0, 0}, {0, 100}});
    streets.HidePlayer();
    SceneObject& container = CreateObject(kCarContainerName);
    std::vector<Ref<TrafficCar>> cars;
    // The cars are made by hand inside the named container because Put would run the first pass
    // before they exist. The player is at x 14, z 15, so they are about 17 m and 77 m away, on
    // either side of the 50 m set below.
    for (const float along : {10.0f, 90.0f}) {
        const Pose pose{{-2.5f, 0, along}};
        TrafficCar& car =
            *Instantiate(TrafficVehicleTemplate(TrafficKind::Saloon, 0), pose, &container).Get<TrafficCar>();
        car.atualWay = road.Owner();
        car.sideAtual = 1;
        car.currentNode = 1;
        cars.emplace_back(car);
    }
    streets.system.IaCars = {TrafficVehicleTemplate(TrafficKind::Van, 0)};
    streets.system.maxVehiclesWithPlayer = 1;
    streets.system.around = 50;
    streets.Step();

    EXPECT_FALSE(streets.system.firstTime);
    EXPECT_TRUE(cars[0]) << "near, so it stays";
    EXPECT_FALSE(cars[1]) << "far and unseen, so it leaves at once";
    // The EXPECT above lets the test go on, so this stops it before the lines below use a car that
    // is gone.
    ASSERT_TRUE(cars[0]);
    EXPECT_EQ(cars[0]->player.Get(), &streets.player);
    EXPECT_EQ(cars[0]->distanceToSelfDestroy, 50);
    streets.Run(6);
    EXPECT_EQ(streets.system.nVehicles, 1);
    EXPECT_EQ(container.Children().size(), 1u);
}

TEST(TrafficSystem, SaysWhyItCannotStart) {
    Streets streets;
    const Way& road = Streets::Road({{0, 0}, {0, 30}});
    streets.system.maxVehiclesWithPlayer = 0;
    streets.Step();
    EXPECT_TRUE(streets.log.Has("You need to set the maximum number of vehicles in the Traffic System"));
    EXPECT_TRUE(streets.system.wpDataSpawn.empty());

    // An object with this name is enough to make LoadCars refuse, even though the vehicle limit is
    // now valid.
    CreateObject("Traffic-Light-T");
    streets.system.maxVehiclesWithPlayer = 1;
    streets.system.LoadCars(1);
    EXPECT_TRUE(streets.log.Has("Not compatible with previous traffic system. Regenerate the city."));
    EXPECT_EQ(road.rightHand, 0);
}

TEST(TrafficCar, CarsQueueAtRedAndMoveOffAtGreen) {
    Streets streets;
    Way& road = Streets::Road({{0, -100}, {0, 100}, {0, 300}});
    TrafficLights& lights = streets.Spawn<TrafficLights>();
    lights.greenTime = 25;
    lights.signals = {{.phase = 1, .stop = AddStopLine(lights.Owner(), {{-2.5f, 0, 0}})}};
    const TrafficCar& first = streets.Put(road, 40, TrafficKind::Saloon);
    const TrafficCar& second = streets.Put(road, 10);
    // The light is still red at 28 s. The first car has come from z -60 to about 3.5 m short of
    // the line at 0, and the second stands some 4.5 m behind it. By 40 s the light has changed and
    // the second is past the line too.
    streets.Run(28);
    for (const auto& [car, z] : {std::pair{&first, -3.5f}, {&second, -8.0f}}) {
        EXPECT_EQ(car->status, Status::stoppedAtTrafficLights);
        EXPECT_NEAR(car->Owner().Position().z, z, 1.2f);
        EXPECT_TRUE(car->BreakLight->IsActive());
    }
    streets.Run(12);
    EXPECT_GT(second.Owner().Position().z, 10);
    EXPECT_FALSE(second.BreakLight->IsActive());
}

TEST(TrafficCar, FourThatMeetAtACrossroadsAllGetAcrossUntouched) {
    for (const int hand : {0, 1}) {
        Streets streets;
        const auto roads = Streets::Crossroads();
        streets.system.trafficLightHand = hand;
        for (int round = 0; round < 6; ++round) {
            std::vector<TrafficCar*> cars;
            for (Way* road : roads) cars.push_back(&streets.Put(*road, 80, art::kTrafficKinds[round % 2 == 0 ? 4 : 3]));
            float nearest = kFloatMax;
            // The condition is tested over and over during the run, so it also serves to record
            // the closest that two car centres came. A car counts as across once it is on an
            // outgoing side and past that side's first node.
            const auto areAcross = [&] {
                for (const TrafficCar* a : cars) {
                    for (const TrafficCar* b : cars) {
                        if (a != b) nearest = std::min(nearest, Distance(a->Owner().Position(), b->Owner().Position()));
                    }
                }
                return std::ranges::all_of(cars, [](auto* car) { return car->sideAtual == 0 && car->currentNode > 0; });
            };
            EXPECT_TRUE(streets.RunUntil(areAcross, 29)) << hand << ' ' << round;
            EXPECT_GT(nearest, 3) << hand << ' ' << round;
            // Rounds share one set of streets, so the cars must go before the next four come. A
            // claim on the junction left behind by one round would hold up a later one.
            for (TrafficCar* car : cars) car->Remove();
        }
    }
}

TEST(TrafficCar, AConvoyCrossesWithoutStoppingYetLetsAWaitingCarIn) {
    Streets streets;
    const auto [south, west, north, east] = Streets::Crossroads();
    // Closing a road keeps cars from choosing it as an exit but not from driving out of it. North
    // is the one exit left, so the convoy and the car from the west want the same road.
    west->bloked = east->bloked = south->bloked = true;
    std::vector<const TrafficCar*> convoy;
    // Eight cars, 12 m apart, at 90, 78 and so on down to 6.
    for (float along = 90; along > 0; along -= 12) convoy.push_back(&streets.Put(*south, along));
    const TrafficCar& joiner = streets.Put(*west, 80);
    ASSERT_TRUE(streets.RunUntil([&] { return convoy[1]->atualWayScript == north; }));
    EXPECT_FALSE(streets.RunUntil([&] { return convoy[1]->GetSpeed() < 10; }, 4));
    ASSERT_TRUE(streets.RunUntil([&] { return joiner.hasRightOfWay; }));
    // The joiner gets its turn while the last of the convoy is still short of the centre and has
    // no right of way, so it did not have to wait for the whole line.
    EXPECT_FALSE(convoy.back()->hasRightOfWay || convoy.back()->Owner().Position().z > 0);
}

TEST(TrafficCar, AvoidsClosedAndQueuingRoadsAndSignalsItsTurn) {
    Streets streets;
    const auto [south, west, north, east] = Streets::Crossroads();
    north->bloked = true;
    const auto park = [](Vec3 place) { Instantiate(TrafficVehicleTemplate(TrafficKind::Van, 0), {place, Yaw(90)}); };
    // Both vans stand in outgoing lanes. The western one is 10 m past the road's mouth and counts
    // as a queue, while the eastern one is 25 m past it and leaves room to enter. With north
    // closed, that makes the right turn the way to go.
    park({-21, 0, -2.5f});
    park({36, 0, 2.5f});
    const TrafficCar& car = streets.Put(*south, 80);
    ASSERT_TRUE(streets.RunUntil([&] { return car.LightRight->IsActive() && car.currentNode == 0 && car.myOldWay; }));
    EXPECT_EQ(car.atualWayScript, east);
    EXPECT_TRUE(car.nodeSteerCarefully);
    EXPECT_FALSE(car.LightLeft->IsActive());

    ASSERT_TRUE(streets.RunUntil([&] { return car.currentNode == 1; }));
    EXPECT_FALSE(car.LightRight->IsActive());
    // Once the car has passed the first node of its new road, no road may still hold a car in this
    // slot.
    for (const Way* road : {south, west, north, east}) EXPECT_FALSE(road->nodeZeroCar[0]);
}

TEST(TrafficCar, StopsForGoodWhenItsOnlyExitIsClosed) {
    Streets streets;
    Way& road = Streets::Road({{0, -40}, {0, 0}});
    Streets::Road({{0, 0}, {0, 40}}).bloked = true;
    const TrafficCar& car = streets.Put(road, 1);
    streets.Run(15);
    EXPECT_EQ(car.status, Status::bloked);
    // The closure spreads backwards: the car's own road is closed as well once its only exit is.
    EXPECT_TRUE(road.bloked);
    EXPECT_NEAR(car.Owner().Position().z, -2, 3);
}

TEST(TrafficCar, GivesWayToThePlayerComingFromTheSide) {
    Streets streets;
    const TrafficCar& car = streets.Put(*Streets::Crossroads()[0], 90, TrafficKind::Hatchback);
    RigidBody& bus = AddCrate({-55, 2, 2.5f});
    bus.Owner().SetLayer(Layer::Player);
    // Without gravity the bus keeps its height and its 9 m/s. It covers the 63 m from x -55 to 8
    // in about 7 s, during which the car has to hold before its road ends at z -11.
    bus.usesGravity = false;
    bus.SetVelocity(kRight * 9.0f);
    ASSERT_TRUE(streets.RunUntil([&] { return bus.Owner().Position().x > 8; }));
    EXPECT_EQ(car.status, Status::waitingForAnotherVehicleToPass);
    EXPECT_LT(car.Owner().Position().z, -11);
    EXPECT_TRUE(streets.RunUntil([&] { return car.sideAtual == 0 && car.currentNode > 0; }, 10));
}

/// A bus-sized box on the player's layer, floating just clear of the ground, that moves only when told to.
RigidBody& AddBus(const Pose& pose) {
    // The centre is at 1.6 m and half the height is 1.5 m, which leaves 10 cm of air and so no
    // friction with the ground.
    RigidBody& bus = AddCrate(pose.position + kUp * 1.6f);
    bus.Owner().SetRotation(pose.rotation);
    bus.Owner().SetLayer(Layer::Player);
    bus.Owner().Get<BoxCollider>()->size = {2.5f, 3, 10};
    bus.usesGravity = false;
    bus.SetMass(9500);
    return bus;
}

/// From the car's nose to the bus's nearer end, along the road.
float Gap(const TrafficCar& car, const RigidBody& bus) {
    // Takes off 5 m for half the bus and 2.2 m for half the car. With the bus at z 20 and the car
    // at 6, the gap is 6.8 m. Only z counts, so it suits roads that run north, and it turns
    // negative when the two are side by side.
    return std::abs(bus.Owner().Position().z - car.Owner().Position().z) - 5 - 2.2f;
}

/// A car on its way north, and a bus that stands across the centre line in its lane, facing it.
struct NoseToNose {
    NoseToNose() {
        EXPECT_TRUE(streets.RunUntil([&] { return car.GetSpeed() > 20; }, 10));
    }

    /// Runs until the car stands, and a few seconds more.
    void LetItStop() const {
        ASSERT_TRUE(streets.RunUntil([&] { return car.GetSpeed() < 0.5f; }, 20));
        EXPECT_GT(Gap(car, bus), 6);
    }

    // The order of these members matters: the road needs the streets, the car needs the road, and
    // the constructor's run starts with all of them in place.
    Streets streets;
    Way& road = Streets::Road({{0, -100}, {0, 100}, {0, 300}});
    // The bus covers x from -2.05 to 0.45, so it blocks much of the lane at -2.5 and also reaches
    // over the centre line.
    RigidBody& bus = AddBus({{-0.8f, 0, 20}, Yaw(180)});
    const TrafficCar& car = streets.Put(road, 50, TrafficKind::Saloon);
};

TEST(TrafficCar, GoesRoundABusNoseToNoseAcrossTheCentreLineWhenTheOtherLaneIsClear) {
    NoseToNose road;
    road.LetItStop();
    const Vec3 parked = road.bus.Owner().Position();
    EXPECT_TRUE(road.streets.RunUntil([&] { return road.car.IsGoingRound(); }, 5));
    // Ten metres past the bus's centre puts the car clear of its far end, which is 5 m from that
    // centre.
    EXPECT_TRUE(road.streets.RunUntil([&] { return road.car.Owner().Position().z > parked.z + 10; }, 20));
    road.streets.Run(4);
    EXPECT_FALSE(road.car.IsGoingRound());
    EXPECT_NEAR(road.car.Owner().Position().x, -2.5f, 0.8f) << "back in its lane";
    EXPECT_LT(Distance(road.bus.Owner().Position(), parked), 0.05f) << "touched the bus";
}

TEST(TrafficCar, WithTheOtherLaneTakenItWaitsAndBacksOffWhenTheBusComesCloser) {
    NoseToNose road;
    // The van stands beside the bus in the oncoming lane, at x 2.5, and closes the way round.
    Instantiate(TrafficVehicleTemplate(TrafficKind::Van, 0), {{2.5f, 0, 16}, Yaw(180)});
    road.LetItStop();
    road.streets.Run(6);
    EXPECT_FALSE(road.car.IsGoingRound());

    float closest = kFloatMax;
    // The bus creeps towards the car and would cover 12 m in the 8 s. It is halted once the gap
    // falls under 3 m, so a gap below 2 m would mean that the car failed to give way.
    road.bus.SetVelocity(kForward * -1.5f);
    (void)road.streets.RunUntil(
        [&] {
            closest = std::min(closest, Gap(road.car, road.bus));
            if (Gap(road.car, road.bus) < 3) road.bus.SetVelocity(Vec3{0});
            // Returning false makes the run last its full time. The condition is there for what it
            // measures, so its result is dropped.
            return false;
        },
        8);
    road.bus.SetVelocity(Vec3{0});
    EXPECT_GT(closest, 2);
    road.streets.Run(8);
    // The bus now stands still, and the car must have opened the gap to more than 7 m before it
    // stops reversing.
    EXPECT_GT(Gap(road.car, road.bus), 7);
    EXPECT_FALSE(road.car.IsBackingOff());
}

TEST(TrafficCar, AQueueLeavesABusAtItsStopRoomToReverseAndBacksOffWhenItDoes) {
    Streets streets;
    Way& road = Streets::Road({{0, -100}, {0, 100}, {0, 300}});
    RigidBody& bus = AddBus({{-2.6f, 0, 30}, kNoRotation});
    const TrafficCar& first = streets.Put(road, 70, TrafficKind::Saloon);
    const TrafficCar& second = streets.Put(road, 50, TrafficKind::Hatchback);
    streets.Run(20);
    EXPECT_GT(Gap(first, bus), 6);
    const float queued = first.Owner().Position().z;

    float closest = kFloatMax, closestCars = kFloatMax;
    // The bus backs up 4.5 m in 3 s. From a gap just over 6 m, a car that stayed put would be left
    // with little more than 1.5 m, under the 2 m asked for below.
    bus.SetVelocity(kForward * -1.5f);
    (void)streets.RunUntil(
        [&] {
            closest = std::min(closest, Gap(first, bus));
            closestCars = std::min(closestCars, Distance(first.Owner().Position(), second.Owner().Position()));
            return false;
        },
        3);
    bus.SetVelocity(Vec3{0});
    EXPECT_GT(closest, 2);
    // The second car has to reverse as well, or the first would back into it. This distance is
    // between centres.
    EXPECT_GT(closestCars, 4.5f);
    EXPECT_LT(first.Owner().Position().z, queued - 1);
}

TEST(TrafficCar, LeavesWhenStuckOrFarAwayAndUnseen) {
    const struct {
        const char* name;
        bool isHidden;
        float removalDistance, leavesAt;
    } cases[] = {{"stuck in sight", false, 5, 35}, {"stuck unseen", true, 0, 50}, {"far and unseen", true, 5, 10}};
    for (const auto& each : cases) {
        Streets streets;
        if (each.isHidden) streets.HidePlayer();
        // The block's near face is at z 12 and the car starts at z 10, so it cannot get away.
        AddBlock({-2.5f, 1, 13}, Vec3{2}).Owner().SetLayer(Layer::Props);
        const Ref<TrafficCar> car = streets.Put(Streets::Road({{0, 0}, {0, 100}}), 10);
        // The first pass was over before this car was placed, so the test hands it the player, the
        // system and the distance itself.
        car->player = streets.player;
        car->tSystem = streets.system;
        // The car is more than 16 m from the player, so a distance of 5 counts as far away, but
        // that removes it early only when it is unseen. In sight it goes for being stuck, at about
        // 35 s. With 0 the distance plays no part, and the unseen car goes at about 50 s.
        car->distanceToSelfDestroy = each.removalDistance;
        streets.Run(1);
        car->ActivateSelfDestructWhenAwayFromThePlayer();
        ASSERT_TRUE(streets.RunUntil([&] { return !car; }, 60)) << each.name;
        EXPECT_NEAR(Time::Now(), each.leavesAt, 4.2f) << each.name;
    }
}

TEST(TrafficTukTuk, WithoutItsWheelsItSaysSoAndStaysPut) {
    TestEngine engine;
    TrafficTukTuk& car = engine.Spawn<TrafficTukTuk>();
    car.Configure();
    engine.Step();
    EXPECT_TRUE(engine.log.Has("wheelsTransforms absent in inspector"));
    EXPECT_TRUE(engine.log.Has("TrafficTukTuk: wheel transforms are missing."));
    // Missing wheels are not fatal: the component logs the problem and switches itself off.
    EXPECT_FALSE(car.IsEnabled());
}

TEST(LandingClearance, ClearsTheSpotWhereTheBusIsSetDown) {
    Streets streets;
    streets.Spawn<LandingClearance>();
    SceneObject& bus = Scenes::Active().Create("Bus", {0, 0, -50});
    bus.SetTag(kPlayerTag);
    Way& road = Streets::Road({{0, 0}, {0, 200}});
    const Ref<TrafficCar> under = streets.Put(road, 10);
    const Ref<TrafficCar> further = streets.Put(road, 40);
    // The bus is left at z -50 for a few steps first, so that the move below is seen as a jump
    // onto the car at z 10. The other car is 30 m further on and must stay.
    streets.Step(3);
    bus.SetPosition(under->Owner().Position());
    streets.Step(3);
    EXPECT_FALSE(under);
    EXPECT_TRUE(further);
}

}  // namespace
}  // namespace busline::Civis
