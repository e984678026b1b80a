/*
 * Tries out the exhibits of the workshop scene, such as buses, cameras, loaders, testers and menu
 * widgets, through buttons, pedals and swipes. The fixture gives each of its tests a new session
 * in that scene. Open picks an exhibit, DriveUntil holds a pedal until a condition is met, and
 * Swipe sends pointer events frame by frame. The outcome is read from the scene, the components
 * behind the controls, the saved progress or the log. One test needs no session and checks the
 * angle clamp alone.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"
#include "game/bus/cameras/variants/look_around.h"
#include "game/bus/simple/simple_controls.h"
#include "game/garage/fittings/bus_attachable_object.h"
#include "game/menus/widgets/mode_selector.h"
#include "game/missions/passengers/bus_stop_passengers.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/diagnostics/map_downloader_tester.h"
#include "kits/camera_rig/orbital_follow.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/gearbox.h"
#include "support/play_session.h"

namespace busline {
namespace {

using testing::HasSubstr;
using testing::Not;

class Workshop : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(play.WaitForScene(kWorkshopScene)); }

    // Also works from within another exhibit, as it goes through the Exhibits button each time.
    // The name serves for the picture too: "Simple bus" becomes workshop-simple-bus.
    void Open(const std::string& exhibit) {
        play.ui.ClickWhenReady("Exhibits");
        play.Step(3);
        play.ui.ClickWhenReady(exhibit);
        play.Run(0.5f);
        play.Shot("workshop-" + ReplaceAll(ToLower(exhibit), " ", "-"));
    }

    // Lets go of the pedal whether or not the condition is met within 40 seconds. It does not
    // brake, so the bus may roll on afterwards.
    bool DriveUntil(const std::function<bool()>& condition, const char* pedal = "accelerator") {
        play.ui.Hold(pedal);
        const bool isMet = play.RunUntil(condition, 40);
        play.ui.Release();
        return isMet;
    }

    // Moves the pointer once a frame: from x 600, 15 steps of 10 end at 750. The extra frame lets
    // the last move be handled before the release, and the short run lets the view settle.
    void Swipe(Vec2 from, Vec2 step, int frames) {
        Input::Push(input::PointerDown{from});
        for (int i = 0; i < frames; ++i) {
            play.Step();
            Input::Push(input::PointerMove{from += step});
        }
        play.Step();
        Input::Push(input::PointerUp{from});
        play.Run(0.3f);
    }

    // Looked up on every call, so no reference to a bus is kept when another exhibit is opened.
    static SceneObject& Bus() { return *FindWithTag("Player"); }
    static float Speed() { return Length(Bus().Get<RigidBody>()->Velocity()); }
    static SceneObject& View() { return Camera::Main()->Owner(); }

    PlaySession play{{.scene = kWorkshopScene}};
};

TEST_F(Workshop, TheSimpleBusTakesCoinsStopsReversesAndSteers) {
    play.Step(3);
    play.Shot("workshop-list");
    Open("Simple bus");
    ASSERT_TRUE(DriveUntil([] { return Bus().Position().z > 30; }));
    EXPECT_FALSE(FindNamed("PickUp")->Get<MeshRenderer>()->IsEnabled());
    // No pedal is held here: the bus rolls these last metres.
    ASSERT_TRUE(play.RunUntil([] { return Bus().Position().z > 38; }));
    // Arriving at the stop freezes the game's time, which serves as the sign that the bus has
    // arrived.
    ASSERT_TRUE(DriveUntil([] { return Time::Scale() == 0; }, "brake"));
    EXPECT_TRUE(play.log.Has("Bus arrived at stop: Workshop Stop"));
    play.ui.Click("Drive on");

    play.ui.Drag("GearLever", {0.1f, 0.5f}, {0.7f, 0.5f});
    play.Step(3);
    EXPECT_EQ(FindFirst<GearManager>()->gearSlider->Value(), 1);
    // The same pedal now has to take the bus back below 30, which shows that the lever has put it
    // in reverse.
    ASSERT_TRUE(DriveUntil([] { return Bus().Position().z < 30; }));
    EXPECT_FALSE(IsShown("The bus is at the stop."));
    EXPECT_TRUE(FindNamed("PickUp")->Get<MeshRenderer>()->IsEnabled());

    play.ui.Drag("wheel", {0.5f, 0.9f}, {0.9f, 0.5f}, 1);
    EXPECT_NEAR(TouchAxes::Get().GetAxis("Horizontal"), 0.24f, 0.03f);
    EXPECT_GT(FindFirst<playerController>()->wheelColliders[0]->steerAngle, 1);
    // The wheel has been let go, and has to be back at exactly zero by now.
    play.Run(0.35f);
    EXPECT_EQ(FindFirst<SteeringWheelController>()->Angle(), 0);

    play.ui.Click("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    play.ui.Click("Start the game");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Workshop, TheSimpleBusTorquesAndLockFollowItsSpeed) {
    struct Case {
        float speed;
        bool accelerates, reverses;
        float motor, brake, lock;
    };
    Open("Turn assist");
    auto& bus = *FindFirst<playerController>();
    const Pose start = Bus().WorldPose();
    bus.PressSteerRight();
    // The expected lock fits 30 less the speed, but not under 10: 21 at 9, 18 at 12 and 10 at 24.
    // Forward torque is cut at 24, while reverse still gives half of 3000 there. Without the pedal
    // the brake acts at 12 but not at 9.
    for (const Case& at :
         {Case{0, true, false, 3000, 0, 30}, Case{24, true, false, 0, 0, 10}, Case{24, true, true, -1500, 0, 10},
          Case{12, false, false, 0, 200, 18}, Case{9, false, false, 0, 0, 21}}) {
        SCOPED_TRACE(at.speed);
        at.accelerates ? bus.PressAccelerate() : bus.ReleaseAccelerate();
        bus.isReversing = at.reverses;
        // Holds the bus at one place and speed for 240 frames, so that the steering can settle.
        // The halt has to come before the new velocity, or it would wipe it out.
        for (int frame = 0; frame < 240; ++frame) {
            Bus().SetPose(start);
            Bus().Get<RigidBody>()->Halt();
            Bus().Get<RigidBody>()->SetVelocity(kForward * at.speed);
            play.Step();
        }
        EXPECT_EQ(bus.wheelColliders[3]->motorTorque, at.motor);
        EXPECT_EQ(bus.wheelColliders[0]->brakeTorque, at.brake);
        EXPECT_NEAR(bus.wheelColliders[1]->steerAngle, at.lock, 0.2f);
    }
}

TEST_F(Workshop, TheBarrierOpensAndTheStopSetsItselfUp) {
    Open("Checkpoint");
    EXPECT_TRUE(FindNamed("Barrier"));
    // Leaves the barrier time to open before the bus drives up to it.
    play.Run(5);
    EXPECT_TRUE(DriveUntil([] { return FindVisible("CheckpointWon"); }));

    Open("Stop fittings");
    EXPECT_TRUE(FindNamed("Sample Stop")->Get<BusStopPassengers>()->doorTarget);
    EXPECT_TRUE(DriveUntil([&] { return play.log.Has("Player reached the destination"); }));
}

TEST_F(Workshop, EachLookControlTurnsTheViewWithinItsZone) {
    const std::pair<const char*, bool> controls[]{
        {"Touch look", false}, {"Look around", true}, {"Swipe look", true}, {"Free-look rig", false}};
    for (const auto& [exhibit, hasZone] : controls) {
        SCOPED_TRACE(exhibit);
        Open(exhibit);
        // Returns the signed change of heading in degrees from one sideways swipe at the given
        // height.
        const auto turnBySwipeAt = [&](float height) {
            const float before = Heading(View().Forward());
            Swipe({600, height}, {10, 0}, 15);
            return DeltaAngle(before, Heading(View().Forward()));
        };
        // The lower swipe must turn the view only for the controls without a zone. The higher one
        // turns it for all four.
        EXPECT_EQ(turnBySwipeAt(230) < 1, hasZone);
        EXPECT_GT(turnBySwipeAt(400), 10);
    }
}

TEST(LookAround, AnArcThroughTheBackClampsToItsNearerEnd) {
    // The allowed arc runs from 150 through 180 to -150. So 170 stays, 100 goes to the nearer end
    // at 150, and 200 is the same direction as -160 and stays. At 0 both ends are equally far, and
    // -150 is taken.
    for (const auto& [angle, clamped] : {std::pair{170.0f, 170.0f}, {100, 150}, {0, -150}, {200, -160}}) {
        EXPECT_NEAR(ClampOnCircle(angle, 150, -150), clamped, 0.001f) << angle;
    }
}

TEST_F(Workshop, TheTurnAssistShiftsTheCameraIntoACurveAndBack) {
    Open("Turn assist");
    // The focus as seen from the camera, with the sign turned: when the focus lies to the left of
    // the view, the camera has moved right and the shift is positive.
    const auto shift = [] { return -View().InverseTransformPoint(FindFirst<VirtualCamera>()->Focus()).x; };
    // Held with a finger of its own, so that DriveUntil can press and release the pedal without
    // letting go of the steering.
    play.ui.Hold("chevron_right", 1);
    EXPECT_TRUE(DriveUntil([&] { return shift() > 1.5f; }));
    play.ui.Release(1);
    EXPECT_TRUE(DriveUntil([&] { return Speed() < 0.1f && std::abs(shift()) < 0.05f; }, "brake"));
}

TEST_F(Workshop, TheGearSliderReversesTheBusAndTheViewTurnsRound) {
    Open("Gear slider");
    play.ui.Click("Engine");
    play.Run(3);
    play.ui.Drag("GearSlider", {0.05f, 0.5f}, {0.66f, 0.5f});
    // Below -0.5 the view points more than 120 degrees away from the bus's own forward direction.
    EXPECT_TRUE(DriveUntil([] { return Dot(View().Forward(), Bus().Forward()) < -0.5f; }, "Accelerator"));
    play.ui.Click("Neutral");
    EXPECT_EQ(Bus().Get<CarController>()->GetGearbox()->Selector(), GearSelector::N);
    play.ui.Click("Respawn");
    play.Run(0.5f);
    // The respawn point is at the origin. Flat leaves the height out of the distance.
    EXPECT_LT(Length(Flat(Bus().Position())), 1);
}

TEST_F(Workshop, GatesAndLoadersBringTheirYards) {
    Open("Streaming gates");
    EXPECT_TRUE(FindNamed("Yard 01"));
    EXPECT_TRUE(DriveUntil([] { return FindWithTag("traffic"); }));
    // DriveUntil does not wait for its pedal, so the test makes sure that it can be pressed before
    // each further drive.
    ASSERT_TRUE(play.RunUntil([] { return CanClick("accelerator"); }));
    EXPECT_TRUE(DriveUntil([] { return !FindNamed("Yard 01"); }));
    ASSERT_TRUE(play.RunUntil([] { return CanClick("accelerator"); }));
    EXPECT_TRUE(DriveUntil([] { return Scenes::Find("Map2Scene"); }));
    EXPECT_TRUE(FindNamed("After the swap") && !FindNamed("Before the swap"));
    EXPECT_TRUE(DriveUntil([] { return !Scenes::Find("Map2Scene"); }));

    Open("Loaders");
    EXPECT_TRUE(FindNamed("Yard 01") && !FindNamed("Stand-in"));
    play.ui.Click("Load template");
    EXPECT_TRUE(play.RunUntil([] { return FindNamed("Yard 03"); }));
}

TEST_F(Workshop, TheSelfTestReportsOnTheRealCatalog) {
    Open("Content self-test");
    auto& tester = *FindFirst<MapDownloaderTester>();
    // Returns a copy of the results, so a later run does not change a report already taken.
    const auto report = [&](const char* button) {
        play.ui.Click(button);
        play.Run(2);
        return tester.testResults;
    };
    EXPECT_THAT(report("Run test"),
                AllOf(HasSubstr("✓ Scene 'offroad' exists. Size to download"), HasSubstr("'maps' has 2 location(s)"),
                      HasSubstr("\n  - Map2Scene\n"), HasSubstr("TEST COMPLETE"), Not(HasSubstr("✗"))));
    play.Shot("workshop-self-test-report");
    EXPECT_THAT(report("Clear cache"), HasSubstr("✓ Dependency cache cleared"));

    tester.testSceneKey = "nowhere";
    // The keywords are trimmed, and blanks and repeats are dropped, so these three come down to
    // one.
    tester.searchKeywords = {" offroad ", "offroad", "  "};
    // A scene that is not found is reported, and the test still runs to its end.
    EXPECT_THAT(report("Run test"), AllOf(HasSubstr("✗ Scene 'nowhere' NOT FOUND"), HasSubstr("TEST COMPLETE")));
    EXPECT_THAT(report("Search"), HasSubstr("1 keyword(s): offroad\n"));
}

TEST_F(Workshop, BothLevelChangesReachTheCoastTown) {
    for (const char* button : {"Switch level", "Loader scene"}) {
        Open("Level changes");
        play.ui.Click(button);
        // The count of two shows that the coast town has come with one other scene and that
        // nothing else is left loaded.
        EXPECT_TRUE(play.RunUntil([] { return Scenes::Active().Name() == kCoastMap && Scenes::All().size() == 2; }))
            << button;
    }
}

TEST_F(Workshop, TheTestersAndInspectorsAnswer) {
    Open("Inspectors");
    play.ui.Click("Test path");
    EXPECT_TRUE(play.log.Has("Path found!"));
    EXPECT_FALSE(DebugLines::Segments().empty());

    Open("Level-up tester");
    play.ui.Click("Quick level");
    EXPECT_GT(kLevel.Get(), 1);

    Open("Off-road results");
    // Read after the quick level, so that coins from the level-up tester do not count towards the
    // 1500.
    const int coins = kCoins.Get();
    play.ui.Click("5 stars");
    play.ui.ClickWhenReady("ResultContinue");
    EXPECT_TRUE(play.RunUntil([&] { return kCoins.Get() >= coins + 1500; }));

    play.Run(3);  // The result fades back to the list.

    Open("Diagnostics");
    play.Run(2);
    // The line break keeps a longer figure, such as 600, from matching.
    EXPECT_TRUE(IsShown("FPS: 60\n"));
    play.ui.Click("Combine chunk");
    EXPECT_FALSE(FindNamed("Container"));
    // The first switch turns the chunk off and is logged. The second turns it on with the log
    // silenced, so the single ENABLED line has to come from before the switches.
    play.ui.Click("Switch chunk");
    play.ui.Click("Silence log");
    play.ui.Click("Switch chunk");
    EXPECT_EQ(play.log.Count("[ActiveStateLogger] DISABLED: Sample Chunk  (frame"), 1);
    EXPECT_EQ(play.log.Count("[ActiveStateLogger] ENABLED: Sample Chunk"), 1);
}

TEST_F(Workshop, TheSpareWidgetsAndFittingsWork) {
    Open("Menu widgets");
    play.ui.Click("Night");
    EXPECT_EQ(*ModeSelector::SelectedEnvironment, ModeSelector::EnvironmentType::Night);
    play.ui.Click("Next panel");
    EXPECT_FALSE(FindVisible("Night border"));
    play.ui.Click("Back");
    // Going back has to bring the first panel up with the choice of Night still marked.
    EXPECT_TRUE(FindVisible("Night border"));

    Open("Bus fittings");
    play.ui.Click("Accessories");
    play.ui.ClickWhenReady("Bumpers off");
    play.ui.Click("Paint");
    play.ui.ClickWhenReady("Blue");
    play.Shot("workshop-bus-painted");
    // The bumpers have to stay off after the change to the paint page and the new colour.
    EXPECT_FALSE(FindFirst<BusAttachableObject>()->attachableObject->IsActive());
}

}  // namespace
}  // namespace busline
