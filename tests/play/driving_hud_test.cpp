/*
 * Plays the city map through simulated keys, clicks and time, and checks how the bus, cameras,
 * sounds and on-screen controls answer. The Drive fixture boots a returning player with missions
 * turned off, and its static helpers look up the live bus on every call, so they still work after
 * a restart. Several tests keep a key down across other actions, so the order of presses and
 * releases is part of what they check.
 */
#include <gtest/gtest.h>

#include "art/sounds/sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/bus/equipment/wiper_controller.h"
#include "game/bus/fuel/fuel_station_trigger.h"
#include "kits/vehicle/scene_manager.h"
#include "support/play_session.h"

namespace busline {
namespace {

/// Free driving in the city, so that no route takes hold of the bus.
struct Drive : PlaySession {
    explicit Drive(SavedValues saved = {}, IVec2 size = {1280, 720})
        : PlaySession({.saved = FreeDriver(std::move(saved)), .scene = kCityMap, .size = size}) {
        EXPECT_TRUE(WaitForBoot());
        Run(1);
    }

    static SavedValues FreeDriver(SavedValues saved) {
        saved["DisableMissions_Map1"] = 1;
        return ReturningPlayer(std::move(saved));
    }

    static CarController& Bus() { return *VehicleSceneManager::ActivePlayerVehicle(); }
    // Hands out a reference, so a test can set the fuel as well as read it. The tests use this
    // field as the fuel left: writing 0.001 leads to the "Out of fuel" notice.
    static float& Fuel() { return Bus().AddOn<Ostrel_FuelTank>()->fuelTankCapacity; }
    /// In the bus's frame.
    static Vec3 Eye() { return Bus().Owner().InverseTransformPoint(Camera::Main()->Owner().Position()); }

    static bool Hears(const ClipPtr& clip) {
        return std::ranges::any_of(Engine::Get<AudioSystem>().Heard(),
                                   [&](const HeardSound& sound) { return sound.playhead.clip == clip; });
    }

    // Leaves the key down when it returns. Pair it with Release, unless the held key is wanted in
    // the steps that follow.
    void Hold(Key key, float seconds) const {
        Input::Push(input::KeyDown{key});
        Run(seconds);
    }

    void Release(Key key) const {
        Input::Push(input::KeyUp{key});
        Step(2);
    }

    void StartEngine() const {
        ui.PressKey(Key::E);
        Run(1.5f);
    }
};

TEST(DrivingControls, ANewDriverIsToldToStartTheEngineAndDrivesOffUnderEachCamera) {
    Drive play;
    // W goes down before the engine runs and is not released until the braking part, so the drive
    // after the click on Engine comes from this same press.
    play.Hold(Key::W, 1);
    EXPECT_LT(play.Bus().Speed(), 0.5f);
    EXPECT_TRUE(IsShown("The engine is off"));
    play.Shot("drive-engine-off");

    play.ui.Click("Engine");
    play.Run(4.5f);
    EXPECT_FALSE(IsShown("The engine is off"));
    EXPECT_GT(play.Bus().Speed(), 12);
    // In the bus's frame negative z is behind and positive y is above. The cameras are told apart
    // by that alone: more than 10 behind, more than 20 above, then within 5 of the bus's origin.
    EXPECT_LT(play.Eye().z, -10);
    play.Shot("drive-follow-camera");

    play.ui.PressKey(Key::C);
    play.Run(0.8f);
    EXPECT_GT(play.Eye().y, 20);
    play.Shot("drive-overhead-camera");
    play.ui.Click("Camera");
    play.Run(0.8f);
    EXPECT_LT(Length(play.Eye()), 5);
    play.Shot("drive-inside-camera");

    play.Release(Key::W);
    play.ui.Hold("Brake");
    play.Run(4);
    EXPECT_NEAR(play.Bus().Speed(), 0, 0.2f);
}

TEST(DrivingControls, EveryModeSteersBothWheelsByKeyAndTheChoiceIsKept) {
    Drive play;
    const SceneObject& cabWheel = *FindWithTag("SteeringWheel3D");
    const DriverInputs& inputs = *play.Bus().Inputs();
    // Buttons has to stay last: it is the choice that must survive the restart below, where
    // SteeringWheel is hidden and SteerRight answers.
    for (const std::string mode : {"Tilt", "Wheel", "Buttons"}) {
        play.ui.PressKey(Key::Escape);
        play.ui.Click(mode);
        play.ui.Click("Resume");
        play.Hold(Key::Left, 1);
        EXPECT_EQ(inputs.steer, -1) << mode;
        EXPECT_NEAR(Angle(cabWheel.LocalRotation(), kNoRotation), 90, 1) << mode;
        play.Shot("drive-mode-" + ToLower(mode));

        // The second key goes down before the first comes up, as fingers do.
        play.Hold(Key::D, 0.1f);
        // Letting go of Left while D is down must leave D in charge, so steer has to swing from -1
        // to 1 rather than rest at 0.
        play.Release(Key::Left);
        play.Run(1.2f);
        EXPECT_EQ(inputs.steer, 1) << mode;
        play.Release(Key::D);
        play.Run(0.8f);
        EXPECT_EQ(inputs.steer, 0) << mode;
    }

    play.Restart();
    ASSERT_TRUE(play.WaitForBoot());
    EXPECT_FALSE(FindVisible("SteeringWheel"));
    play.ui.Hold("SteerRight");
    play.Run(1);
    // Looked up afresh, since inputs was taken from the bus that stood there before the restart.
    EXPECT_EQ(play.Bus().Inputs()->steer, 1);
}

TEST(DrivingControls, HeldControlsLetGoWhenLockedOrHidden) {
    Drive play;
    const DriverInputs& inputs = *play.Bus().Inputs();
    play.Hold(Key::W, 0.5f);
    play.Hold(Key::A, 0.5f);
    // The lock covers the Steering group alone. A is still down, yet steer must return to 0 while
    // W keeps the throttle at 1.
    FindVisible("Steering")->Add<CanvasGroup>().interactable = false;
    play.Run(0.8f);
    EXPECT_EQ(inputs.steer, 0);
    EXPECT_EQ(inputs.throttle, 1);

    SceneObject& hud = *FindWithTag("HUD");
    hud.SetActive(false);
    play.Run(0.3f);
    EXPECT_EQ(inputs.throttle, 0);
    // W comes up while the HUD is hidden. Showing it again must not bring back the throttle from
    // the earlier press.
    play.Release(Key::W);
    hud.SetActive(true);
    play.Run(0.3f);
    EXPECT_EQ(inputs.throttle, 0);
}

TEST(DrivingControls, ReversingBeepsAndTurnsTheViewUntilDriveIsChosen) {
    Drive play;
    play.StartEngine();
    play.ui.PressKey(Key::R);
    // Speed is signed, so reversing reads below zero, and a positive z puts the eye in front of
    // the bus. Up stays down through the click on Drive, which alone has to stop the beeper and
    // bring the camera round.
    play.Hold(Key::Up, 3);
    EXPECT_LT(play.Bus().Speed(), -4);
    EXPECT_TRUE(play.Hears(art::sounds::ReverseBeeperLoop()));
    EXPECT_GT(play.Eye().z, 5);
    play.Shot("drive-reverse");

    play.ui.Click("Drive");
    play.Run(1.5f);
    EXPECT_FALSE(play.Hears(art::sounds::ReverseBeeperLoop()));
    EXPECT_LT(play.Eye().z, -5);
}

TEST(DrivingControls, TheMusicPanelEndsAboveTheEnginePrompt) {
    for (const auto& [language, size] : {std::pair{"en", IVec2{1680, 720}}, {"si", IVec2{1024, 768}}}) {
        Drive play({{"Language", std::string(language)}}, size);
        play.ui.Click("Music");
        play.Run(1);
        play.Shot(fmt::format("drive-music-{}", language));
        const SceneObject& notice = *FindVisible("StartPrompt")->Children().front();
        // Screen y grows upwards, so the panel's lowest edge has to lie above the notice's
        // highest.
        EXPECT_GT(RectOf(*FindVisible("MusicPanel")).ScreenRect().min.y,
                  notice.Get<RectTransform>()->ScreenRect().max.y);
    }
}

TEST(DrivingControls, TheSwitchesWorkTheBusAndRestInAPause) {
    Drive play({{"Language", std::string("si")}}, {1024, 768});
    play.Shot("drive-sinhala");
    play.ui.PressKey(Key::L);
    play.ui.PressKey(Key::V);
    play.ui.Click("ChangeHorn");
    play.Hold(Key::H, 0.5f);
    EXPECT_TRUE(play.Bus().Lights()->lowBeam);
    EXPECT_EQ(FindFirst<WiperController>()->GetState(), WiperController::State::Wiping);
    // One click on ChangeHorn leads to the clip at index 1. H is not released after this, so the
    // last horn check also shows that a resumed game does not take the horn up again by itself.
    EXPECT_TRUE(play.Hears(art::sounds::HoldHorns()[1]));
    play.Shot("drive-switches");

    play.ui.PressKey(Key::Escape);
    play.ui.PressKey(Key::L);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(play.Bus().Lights()->lowBeam);
    play.Shot("drive-pause-sinhala");
    play.ui.PressKey(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(play.Hears(art::sounds::HoldHorns()[1]));

    play.ui.PressKey(Key::Escape);
    // Quitting first lets errors logged during shutdown count as well.
    play.Quit();
    EXPECT_EQ(play.log.Problems(Log::Level::Error), std::vector<std::string>{});
}

TEST(DrivingControls, ADryTankIsMendedByRestartingOrForCoinsAtAStation) {
    Drive play;
    play.Fuel() = 0.001f;
    play.StartEngine();
    play.Run(1);
    EXPECT_TRUE(IsShown("Out of fuel"));
    play.ui.Click("Pause");
    play.Shot("drive-pause");
    play.ui.Click("Restart");
    play.Step(2);
    ASSERT_TRUE(play.WaitForBoot());
    EXPECT_GT(play.Fuel(), 50);
    EXPECT_FALSE(Audio::IsPaused());

    play.Fuel() = 5;
    const SceneObject& station = FindFirst<FuelStationTrigger>()->Owner();
    play.Bus().Owner().SetPose(station.WorldPose());
    play.Run(3);
    EXPECT_TRUE(IsShown("coins/Liter"));
    EXPECT_TRUE(play.Hears(art::sounds::FuelPumpLoop()));
    play.Shot("drive-refuel");
    ASSERT_TRUE(play.RunUntil([] { return IsShown("Tank Full!"); }));
    // The bound is 4750, so filling up from 5 must have cost more than 250 of 5000 coins.
    EXPECT_LT(ParseInt(FindVisible("Coins")->Get<Label>()->text).value(), 5000 - 250);

    play.ui.PressKey(Key::Backspace);
    play.Run(2);
    EXPECT_FALSE(IsShown("coins/Liter"));
}

TEST(DrivingControls, TheBusGlidesAcrossThePictureBetweenPhysicsSteps) {
    Drive play;
    play.StartEngine();
    play.Hold(Key::W, 3);
    // From here the camera's move in one frame is compared with its move in the frame before. A
    // camera that followed physics steps alone would stand still in some frames and jump in
    // others, and break the 0.002 limit.
    play.frameTime = 1.0f / 144;
    play.Step(2);
    Vec3 lastPlace = Camera::Main()->Owner().Position();
    std::optional<Vec3> lastStep;
    for (int frame = 0; frame < 144; ++frame) {
        play.Step();
        const Vec3 place = Camera::Main()->Owner().Position();
        // std::exchange yields the old place while storing the new one. The first frame has no
        // earlier step, so it is compared with itself and gives 0.
        const Vec3 step = place - std::exchange(lastPlace, place);
        ASSERT_LT(Distance(step, lastStep.value_or(step)), 0.002f) << frame;
        lastStep = step;
    }
    // Keeps the test from passing at a standstill: 0.02 a frame at 144 frames a second is about
    // 2.9 units a second.
    EXPECT_GT(Length(*lastStep), 0.02f);
}

}  // namespace
}  // namespace busline
