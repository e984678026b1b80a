/*
 * Checks the controllers that turn a following camera round the bus: touch drags, reversing,
 * boarding and switching between cameras. They meet in one shared value, the orbit's headingBias,
 * so much of what is tested is which controller may write it and when it is given back. The
 * fixture registers the player's vehicle before a test adds its controller, then fingers, flags or
 * velocities are fed in and frames are run.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/device/screen.h"
#include "game/bus/cameras/boarding_camera_animator.h"
#include "game/bus/cameras/bus_camera_controller.h"
#include "game/bus/cameras/camera_reverse_bias_controller.h"
#include "game/bus/cameras/camera_switcher.h"
#include "kits/camera_rig/camera_brain.h"
#include "kits/vehicle/scene_manager.h"
#include "support/test_engine.h"

namespace busline {
namespace {

struct FollowCameras : testing::Test {
    TestEngine engine;
    // Without gravity the body keeps the velocity that a test gives it.
    RigidBody& body = engine.Spawn<RigidBody>([](RigidBody& added) { added.usesGravity = false; });
    SceneObject& camera = CreateObject("Follow");
    OrbitalFollow& orbit = camera.Add<OrbitalFollow>();

    FollowCameras() {
        body.Owner().Add<CarController>().SetEnabled(false);
        VehicleSceneManager::SetActivePlayerVehicle(body.Owner().Get<CarController>());
        camera.Add<VirtualCamera>();
    }

    /// From a point given in fractions of the screen, by pixels. The finger stays down.
    void Drag(Vec2 from, Vec2 by) {
        // Press and move go into separate frames, so the move is seen as a drag of a finger that
        // is already down.
        const Vec2 start = from * Vec2{screen->size};
        Input::Push(input::PointerDown{start});
        engine.Step();
        Input::Push(input::PointerMove{start + by});
        engine.Step();
    }

    void Lift() {
        // A finger must be down, since the position is taken from the first touch; lifting it
        // there adds no movement of its own.
        Input::Push(input::PointerUp{Input::Touches().front().position});
        engine.Step(2);
    }
};

TEST_F(FollowCameras, OnlyADragFromTheMiddleLooksRoundAndTheViewReturnsASecondAfterIt) {
    camera.Add<SmartBusCameraController>();
    const float tilt = orbit.Tilt();
    // The edge of the middle lies between 0.29 and 0.31 of the screen's width, so this drag must
    // do nothing.
    Drag({0.29f, 0.5f}, {48, 0});
    Lift();
    EXPECT_EQ(orbit.headingBias, 0);

    Drag({0.31f, 0.31f}, {48, -36});
    // Three seconds under a resting finger must not start the return; its second is counted from
    // the lift.
    engine.Run(3);
    Lift();
    engine.Run(0.9f);
    EXPECT_NEAR(orbit.headingBias, 90, 0.01f);
    EXPECT_NEAR(orbit.Tilt(), tilt + 1.8f, 0.01f);
    engine.Run(1.2f);
    EXPECT_EQ(orbit.headingBias, 0);
    EXPECT_NEAR(orbit.Tilt(), tilt, 0.02f);
}

TEST_F(FollowCameras, TheViewTurnsRoundOnlyWhileTheBusBacksUpInReverse) {
    // Turning round takes both the reverse flag and a backward speed: 1.1 is enough and 0.9 is
    // not, while rolling back at 5 without the flag, or forward with it, leaves the view ahead.
    const struct {
        bool isReverse;
        float speed;
        float heading;
    } kCases[] = {{true, -1.1f, 180}, {true, -0.9f, 0}, {false, -5, 0}, {true, 5, 0}};
    auto& smart = camera.Add<SmartBusCameraController>();
    auto& bias = camera.Add<CameraReverseBiasController>();
    for (const bool usesSmart : {true, false}) {
        // Both controllers write the same headingBias, so one is switched off while the other is
        // tested.
        smart.SetEnabled(usesSmart);
        bias.SetEnabled(!usesSmart);
        for (const auto& [isReverse, speed, heading] : kCases) {
            smart.isReverse = bias.isReverse = isReverse;
            body.SetVelocity(kForward * speed);
            // Starting at 350 differs from both expected results and lies ten degrees from 0 by
            // the short way.
            orbit.headingBias = 350;
            engine.Run(heading == 0 ? 0.1f : 0.9f);
            EXPECT_EQ(orbit.headingBias, heading) << usesSmart << ' ' << speed;
        }
    }
}

TEST_F(FollowCameras, TheBusCamerasDragSpringsBackUnderARestingFinger) {
    camera.Add<BusCameraController>().SetReverseMode(true);
    engine.Run(1.6f);
    // 120 pixels add 30 degrees to the 180 of reverse mode. The finger is never lifted, so the
    // return cannot depend on a release.
    Drag({0.6f, 0.5f}, {120, 0});
    EXPECT_NEAR(orbit.headingBias, 210, 0.01f);
    engine.Run(0.6f);
    EXPECT_EQ(orbit.headingBias, 180);
}

TEST_F(FollowCameras, FreeLookHasTheHeadingOnlyWhileTheFingerMovesOnTheRight) {
    auto& freeLook = camera.Add<FreeLookCameraController>();
    // With this reference the bias controller leaves the heading alone while the finger moves, and
    // takes it back to 0 once it rests.
    camera.Add<CameraReverseBiasController>().freeLookController = freeLook;
    Drag({0.4f, 0.5f}, {20, 0});
    EXPECT_EQ(orbit.headingBias, 0);
    Lift();

    Drag({0.6f, 0.5f}, {20, -200});
    EXPECT_NEAR(orbit.headingBias, 40, 0.01f);
    EXPECT_NEAR(orbit.Tilt(), 45, 0.01f);
    engine.Run(0.2f);
    EXPECT_EQ(orbit.headingBias, 0);
}

TEST_F(FollowCameras, BoardingSwingsTheViewAndAReturnFinishesBeforeTheNextSwing) {
    auto& smart = camera.Add<SmartBusCameraController>();
    camera.Add<BoardingCameraAnimator>();
    engine.Step();
    kIsBoardingActive.Set(1);
    engine.Run(3);
    EXPECT_EQ(orbit.headingBias, -45);

    kIsBoardingActive.Set(0);
    // Two seconds bring the view halfway from -45 to 0, so the return takes about four.
    engine.Run(2);
    EXPECT_NEAR(orbit.headingBias, -22.5f, 1);
    EXPECT_FALSE(smart.IsEnabled());
    kIsBoardingActive.Set(1);
    // The return has now run for 4.3 s and is complete, although boarding was set again in its
    // middle; the new swing has not moved the view yet.
    engine.Run(2.3f);
    EXPECT_EQ(orbit.headingBias, 0);
    engine.Run(2.5f);
    EXPECT_EQ(orbit.headingBias, -45);

    kIsBoardingActive.Set(0);
    engine.Run(4.2f);
    EXPECT_TRUE(smart.IsEnabled());
}

TEST_F(FollowCameras, TheSwitcherCyclesWhatItFindsAndSurvivesLosingACamera) {
    auto& brain = engine.Spawn<CameraBrain>();
    auto& cab = engine.Spawn<VirtualCamera>();
    cab.Owner().SetTag("InsideCam");
    CreateObject("high OVERHEAD").Add<VirtualCamera>();
    auto& switcher = engine.Spawn<CameraSwitcher>();
    // The camera of the fixture is live at first, so the first switch leaves it. "Object" is the
    // cab camera, which was never given a name.
    for (const char* expected : {"high OVERHEAD", "Object", "Follow", "high OVERHEAD", "Object"}) {
        switcher.SwitchCamera();
        engine.Step();
        EXPECT_EQ(brain.Live()->Owner().Name(), expected);
    }

    // The cab is the live camera at this moment, as the loop ended on it.
    Destroy(&cab.Owner());
    engine.Step();
    Scenes::ActiveChanged.Raise(Scenes::Active());
    engine.Step();
    EXPECT_EQ(brain.Live()->Owner().Name(), "high OVERHEAD");
}

}  // namespace
}  // namespace busline
