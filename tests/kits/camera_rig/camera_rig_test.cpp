/*
 * Drives virtual cameras around a bus and checks where the brain's own object ends up. The fixture
 * gives each test a bus, a brain and one orbiting camera, and tests add cameras, obstacles or an
 * aim stage as they need. The eye is read from the brain after a step, so blending, damping and
 * avoidance are all included in the result.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "kits/camera_rig/camera_brain.h"
#include "kits/camera_rig/look_stages.h"
#include "kits/camera_rig/obstacle_avoider.h"
#include "kits/camera_rig/orbital_follow.h"
#include "support/test_engine.h"

namespace busline {
namespace {

// Members are built in this order: objects need the engine, and Orbit() reads the bus, so both
// must stay above the camera.
struct CameraRig : testing::Test {
    TestEngine engine;
    SceneObject& bus = CreateObject("Bus");
    CameraBrain& brain = engine.Spawn<CameraBrain>();
    VirtualCamera& behind = Orbit({0, 5, -10});

    VirtualCamera& Orbit(Vec3 offset, int priority = 10) {
        auto& camera = engine.Spawn<VirtualCamera>();
        camera.follow = bus;
        camera.priority = priority;
        camera.Owner().Add<OrbitalFollow>().followOffset = offset;
        return camera;
    }

    static SceneObject& Block(Vec3 center, Vec3 size) {
        SceneObject& block = CreateObject("Block");
        block.SetPosition(center);
        block.Add<BoxCollider>([=](BoxCollider& box) { box.size = size; });
        return block;
    }

    Vec3 Eye() const { return brain.Owner().Position(); }
    // The offset is in the bus's own frame and turns with it; 0 means that the eye sits exactly
    // there.
    float MissOf(Vec3 offset) const { return Distance(Eye(), bus.TransformPoint(offset)); }
};

TEST_F(CameraRig, ABlendTravelsWithAMovingTargetEvenWhenInterrupted) {
    VirtualCamera& above = Orbit({0, 25, -10}, 0);
    engine.Step();
    for (int frame = 0; frame < 120; ++frame) {
        // Against the other camera's 10, this one wins in frames 0 to 19, loses in 20 to 30 and
        // wins again from 31, so each change after the first cuts into a blend.
        above.priority = frame < 20 || frame > 30 ? 20 : 0;
        const float height = Eye().y;
        bus.SetPosition(bus.Position() + kForward);
        engine.Step();
        // Both offsets are 10 behind, so the blend may change the height but must not lag while
        // the bus moves on.
        ASSERT_NEAR(Eye().z - bus.Position().z, -10, 0.001f);
        ASSERT_NEAR(Eye().y, height, 1);
    }
    EXPECT_LT(MissOf({0, 25, -10}), 0.001f);

    Destroy(&above.Owner());
    engine.Run(1);
    EXPECT_EQ(brain.Live(), &behind);
    EXPECT_LT(MissOf({0, 5, -10}), 0.001f);
}

TEST_F(CameraRig, TrailsATurnButCutsAfterAWarp) {
    engine.Step();
    bus.SetRotation(Yaw(90));
    engine.Step();
    // An eye that had not moved would miss by about 14.1, the diagonal of a quarter turn at 10
    // behind.
    EXPECT_GT(MissOf({0, 5, -10}), 10);
    bus.SetPose({{300, 40, 0}, Yaw(200)});
    NotifyCamerasOfWarp(bus, {300, 40, 0});
    engine.Step();
    EXPECT_LT(MissOf({0, 5, -10}), 0.01f);
    EXPECT_LT(Angle(brain.Owner().Forward(), bus.Position() - Eye()), 0.1f);
}

TEST_F(CameraRig, SlidesAlongAWallFacingItsTargetAndEasesBack) {
    behind.Owner().Add<ObstacleAvoider>();
    SceneObject& wall = Block({-8, 0, 0}, {2, 40, 80});
    behind.Owner().Get<OrbitalFollow>()->headingBias = 60;
    engine.Step(2);
    // The bias of 60 degrees asks for x = -8.66 and z = -5, which is inside the wall. Only x gives
    // way; a plain pull towards the bus would shrink y and z too.
    EXPECT_LT(MissOf({-4.4f, 5, -5}), 0.1f);
    EXPECT_LT(Angle(brain.Owner().Forward(), -Eye()), 0.1f);

    wall.SetActive(false);
    engine.Step(2);
    EXPECT_GT(Eye().x, -5);
    engine.Run(3);
    EXPECT_LT(MissOf({-8.66f, 5, -5}), 0.05f);
}

TEST_F(CameraRig, StaysAboveAHillside) {
    behind.Owner().Add<ObstacleAvoider>();
    SceneObject& hill = Block({0, 0, 0}, {80, 1, 80});
    hill.SetRotation(Euler(40, 0, 0));
    engine.Step(2);
    // The slab's top is at 0.5 in its own frame, so the eye is held half a unit above the slope.
    EXPECT_NEAR(hill.InverseTransformPoint(Eye()).y, 1, 0.1f);
}

TEST_F(CameraRig, APanCrossesItsSeamTheShortWayAtItsTopSpeed) {
    auto& aim = behind.Owner().Add<PanTiltAim>();
    behind.Owner().Get<OrbitalFollow>()->SetEnabled(false);
    aim.pan = {.value = 170, .wraps = true, .maxSpeed = 60};
    engine.Step();
    aim.pan.value += 30;
    engine.Run(0.25f);
    // 170 + 30 passes 180 and wraps to -160. At 60 degrees a second the view covers 15 in the
    // quarter second, from 170 to 185, which is -175; the long way round would give 155.
    EXPECT_NEAR(aim.pan.value, -160, 0.01f);
    EXPECT_NEAR(Heading(brain.Owner().Forward()), -175, 1.1f);
}

}  // namespace
}  // namespace busline
