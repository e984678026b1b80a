/*
 * Checks that a bus which is overturned or stuck is put back upright and at rest. Most tests press
 * VehicleResetToPoints, which works over several frames and makes the body kinematic on the way;
 * the last calls the reset of Ostrel_AeroDynamics, whose result is there at once. ExpectAt
 * compares the final pose and demands that no velocity is left.
 */
#include <gtest/gtest.h>

#include "game/bus/reset/vehicle_reset_to_points.h"
#include "kits/vehicle/addons/aero_dynamics.h"
#include "kits/vehicle/car_controller.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

// Without gravity the bus stays where a reset leaves it, so its pose can be compared after any
// wait.
RigidBody& AddFloatingBus(const Pose& pose) {
    RigidBody& bus = AddCrate(Vec3{0});
    bus.usesGravity = false;
    bus.Owner().SetTag(kPlayerTag);
    bus.Owner().SetPose(pose);
    return bus;
}

void AddMarker(const Pose& pose) {
    SceneObject& marker = CreateObject("Marker");
    marker.SetTag(kResetPointTag);
    marker.SetPose(pose);
}

void ExpectAt(const RigidBody& bus, const Pose& pose) {
    EXPECT_LT(Distance(bus.Owner().Position(), pose.position), 0.02f) << fmt::format("{}", bus.Owner().Position());
    EXPECT_LT(Angle(bus.Owner().Rotation(), pose.rotation), 0.3f);
    EXPECT_EQ(bus.Velocity(), Vec3{0});
}

TEST(BusReset, StandsTheBusUprightOnTheNearestMarkerHoweverOftenItIsPressed) {
    TestEngine engine;
    RigidBody& bus = AddFloatingBus({Vec3{0}, Euler(0, 0, 90)});
    bus.SetVelocity({5, 0, 0});
    AddMarker({{0, 0, 30}});
    // This marker is 10 m away and the other 30 m. Of its rotation only the yaw of 70 degrees may
    // reach the bus, which is set 1.5 m above it.
    AddMarker({{10, 0, 0}, Euler(20, 70, 15)});
    auto& reset = engine.Spawn<VehicleResetToPoints>();
    reset.ostrelBehavioursToSuspend = {engine.Spawn<ResetPoint>()};

    reset.ResetToNearestSpawn();
    EXPECT_FALSE(reset.ostrelBehavioursToSuspend[0]->IsEnabled());
    ASSERT_TRUE(engine.RunUntil([&] { return bus.IsKinematic(); }, 1));
    // The body is kinematic, so the first reset is still under way; pressing again must neither
    // move the target nor leave the body or the suspended behaviour switched off.
    reset.ResetToNearestSpawn();
    engine.Run(0.3f);
    ExpectAt(bus, {{10, 1.5f, 0}, Yaw(70)});
    EXPECT_FALSE(bus.IsKinematic());
    EXPECT_TRUE(reset.ostrelBehavioursToSuspend[0]->IsEnabled());

    reset.ResetToNearestSpawn();
    ASSERT_TRUE(engine.RunUntil([&] { return bus.IsKinematic(); }, 1));
    // Switching the component off in mid-reset must give the body back to the physics.
    reset.Owner().SetActive(false);
    EXPECT_FALSE(bus.IsKinematic());
}

TEST(BusReset, FindsALateBusOnDemandAndRightsItInPlaceWithoutMarkers) {
    TestEngine engine;
    auto& reset = engine.Spawn<VehicleResetToPoints>();
    reset.ResetToNearestSpawn();
    // Seventeen seconds outlast the search of 15 s, so the later press has to look for the bus
    // again.
    engine.Run(17);
    EXPECT_TRUE(engine.log.Has("[Reset] Auto-bind timed out after 15.00s."));

    const RigidBody& bus = AddFloatingBus({{3, 0, 0}, Euler(0, 40, 170)});
    reset.ResetToNearestSpawn();
    engine.Run(0.2f);
    // Without a marker the bus keeps its place and yaw, loses its roll of 170 degrees and is
    // raised by 2 m.
    ExpectAt(bus, {{3, 2, 0}, Yaw(40)});
}

TEST(BusReset, AfterATagChangeOnlyTheNewBusIsMoved) {
    TestEngine engine;
    const RigidBody& first = AddFloatingBus({{-20, 0, 0}});
    RigidBody& second = AddFloatingBus({{20, 0, 0}});
    // The tag is changed before the reset component exists, so it finds the first bus under the
    // player's tag.
    second.Owner().SetTag("Spare");
    AddMarker({{0, 0, 0}});
    auto& reset = engine.Spawn<VehicleResetToPoints>();
    engine.Run(0.5f);

    reset.SetPlayerTag("Spare");
    engine.Run(0.5f);
    reset.ResetToNearestSpawn();
    engine.Run(0.2f);
    ExpectAt(second, {{0, 1.5f, 0}});
    EXPECT_EQ(first.Owner().Position(), Vec3(-20, 0, 0));
}

TEST(BusReset, TheRoadResetTiltsWithARoadAndLiftsUprightAnywhereElse) {
    const Quat slope = OnGround(std::tan(10 * kDegToRad)).rotation;
    // On a road the bus takes the slope's tilt and ends at a height of 1.5; elsewhere it rises 3 m
    // from 4 to 7 and stands upright.
    const std::pair<const char*, Pose> cases[] = {{kRoadTag, {{0, 1.5f, 0}, slope * Yaw(30)}},
                                                  {"", {{0, 7, 0}, Yaw(30)}}};
    for (const auto& [tag, expected] : cases) {
        TestEngine engine;
        AddGround(std::tan(10 * kDegToRad)).Owner().SetTag(tag);
        const RigidBody& bus = AddFloatingBus({{0, 4, 0}, Euler(0, 30, 100)});
        bus.Owner().Add<CarController>();
        auto& aero = bus.Owner().Add<Ostrel_AeroDynamics>();
        aero.autoResetTimer = 2;
        aero.ManualResetOnRoad();
        ExpectAt(bus, expected);
        EXPECT_EQ(aero.autoResetTimer, 0);
    }
}

}  // namespace
}  // namespace busline
