/*
 * Checks two ways of shaping a camera's view: an assist that shifts it with the turning and pitch
 * of the bus, and touch looks that turn it by a finger. The Chase fixture calls the assist
 * directly, frame by frame, and reads the correction it leaves in a CameraState. The Finger
 * fixture instead sends pointer events through the engine and reads the resulting angles.
 */
#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "game/bus/cameras/variants/touch_looks.h"
#include "game/bus/cameras/variants/turn_assist.h"
#include "kits/camera_rig/look_stages.h"
#include "kits/camera_rig/orbital_follow.h"
#include "support/test_engine.h"

namespace busline {
namespace {

/// A camera that chases a bus, which turns and pitches as it is told.
struct Chase : testing::Test {
    TestEngine engine;
    RigidBody& bus = engine.Spawn<RigidBody>([](RigidBody& added) { added.usesGravity = false; });
    VirtualCamera& camera = engine.Spawn<VirtualCamera>();
    Vero_BackCamTurnAssist& assist = camera.Owner().Add<Vero_BackCamTurnAssist>();

    Chase() { camera.follow = bus.Owner(); }

    /// The correction of the last of that many frames at 60 a second, in the camera's own frame.
    Vec3 Follow(float seconds) {
        CameraState state;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            // The state is new in each frame, so the correction read at the end is that of the
            // last frame; any smoothing has to live in the assist.
            state = {.pose = camera.Owner().WorldPose()};
            assist.Apply(camera, state, 1.0f / 60);
        }
        return Inverse(state.pose.rotation) * state.positionCorrection;
    }
};

TEST_F(Chase, ASteadyTurnShiftsTheCameraIntoItUpToItsLimitAndOnlyBeyondTheDeadZone) {
    // Degrees a second, and metres to the right.
    for (const auto& [rate, shift] : {std::pair{30.0f, 2.5f}, {-30, -2.5f}, {12, 0.52f}, {3, 0}, {90, 2.5f}}) {
        SCOPED_TRACE(rate);
        bus.SetAngularVelocity(kUp * (rate * kDegToRad));
        EXPECT_NEAR(Follow(4).x, shift, 0.01f);
    }
}

TEST_F(Chase, ASlopeRaisesTheCameraByItsPitch) {
    bus.Owner().SetRotation(Euler(10, 0, 0));
    // Equal pitches up and down give different heights, 0.8 and -0.6, and half a degree counts as
    // level.
    EXPECT_NEAR(Follow(8).y, 0.8f, 0.01f);
    bus.Owner().SetRotation(Euler(-10, 0, 0));
    EXPECT_NEAR(Follow(8).y, -0.6f, 0.01f);
    bus.Owner().SetRotation(Euler(0.5f, 0, 0));
    EXPECT_NEAR(Follow(8).y, 0, 0.01f);
}

struct Finger : testing::Test {
    TestEngine engine;
    VirtualCamera& camera = engine.Spawn<VirtualCamera>();
    Vero_TouchFreeLook& look = camera.Owner().Add<Vero_TouchFreeLook>();

    // The fixture adds no PanTiltAim itself, so this relies on one being there along with the look
    // component.
    float Pan() const { return camera.Owner().Get<PanTiltAim>()->pan.value; }

    void Move(Vec2 to) {
        Input::Push(input::PointerMove{to});
        engine.Step();
    }
};

TEST_F(Finger, AMoveUnderTheDeadZoneIsDroppedAndASecondFingerIsIgnored) {
    const Vec2 start = Vec2{screen->size} / 2.0f;
    Input::Push(input::PointerDown{start});
    engine.Step();
    Move(start + Vec2{1.5f, 0});
    EXPECT_EQ(Pan(), 0);
    // The dead zone is measured from the last position, not from the start: two moves of 1.5
    // pixels are dropped for good, and of the 5 pixels travelled the last 2 count.
    Move(start + Vec2{3, 0});
    EXPECT_EQ(Pan(), 0);
    Move(start + Vec2{5, 0});
    EXPECT_NEAR(Pan(), 2 * look.horizontalSensitivity, 1e-4f);

    constexpr int kSecond = 2;
    Input::Push(input::PointerDown{start, kSecond});
    engine.Step();
    Input::Push(input::PointerMove{start + Vec2{60, 40}, kSecond});
    engine.Step();
    EXPECT_NEAR(Pan(), 2 * look.horizontalSensitivity, 1e-4f);
}

TEST_F(Finger, ASwipeTurnsTheOrbitOnlyInsideItsBandAndTheHeadingStaysWithinOneTurn) {
    OrbitalFollow& orbit = camera.Owner().Add<OrbitalFollow>();
    auto& swipe = camera.Owner().Add<CameraSwipeLook>();
    engine.Step();
    const auto swipeAt = [&](float height, float pixels) {
        const Vec2 start{screen->size.x / 2.0f, height * screen->size.y};
        Input::Push(input::PointerDown{start});
        engine.Step();
        Move(start + Vec2{pixels, 0});
        Input::Push(input::PointerUp{start + Vec2{pixels, 0}});
        engine.Step();
        return orbit.headingBias;
    };
    // A swipe that starts exactly on either edge of the band is outside it.
    EXPECT_EQ(swipeAt(swipe.verticalMin, 50), 0);
    EXPECT_EQ(swipeAt(swipe.verticalMax, 50), 0);
    // The heading carries over between swipes: -50 pixels turn it by -10 degrees, which is stored
    // as 350, and 100 more add 20 and wrap it to 10.
    EXPECT_NEAR(swipeAt(0.5f, -50), 350, 1e-3f);
    EXPECT_NEAR(swipeAt(0.5f, 100), 10, 1e-3f);
}

}  // namespace
}  // namespace busline
