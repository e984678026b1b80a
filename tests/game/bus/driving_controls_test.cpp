/*
 * Drives the on-screen bus controls and checks what they pass on: the chosen control mode, the
 * steering input, the gear, and whether the camera looks backwards. Each test spawns the control
 * with the objects it talks to, moves it by a call or by pushed touches, and steps the engine
 * before reading the result. Several links are made by the control itself, through a tag or a
 * search in the scene, so the order in which objects appear matters.
 */
#include <gtest/gtest.h>

#include "game/bus/controls/control_mode_selector.h"
#include "game/bus/controls/dashboard_slider.h"
#include "game/bus/controls/drive_reverse_buttons.h"
#include "game/bus/controls/steering_wheel.h"
#include "kits/vehicle/scene_manager.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(ControlModeSelector, AppliesTheSavedModeAndWritesOnlyWhatThePlayerChooses) {
    TestEngine engine;
    // A reference, so the checks below read the setting as it is at that moment.
    const MobileController& controller = Ostrel_Settings::Instance().mobileController;
    auto& tilt = engine.Spawn<Toggle>();
    const auto create = [&]() -> auto& {
        return engine.Spawn<ControlModeSelector>([&](ControlModeSelector& added) { added.tiltToggle = tilt; });
    };
    auto& selector = create();
    EXPECT_EQ(controller, MobileController::SteeringWheel);
    // Applying the default must not save it, or it would look like the player's choice.
    EXPECT_FALSE(kControlMode.Exists());

    // A choice past the end is brought down to the last mode, 2.
    selector.SetFromIndex(7);
    EXPECT_EQ(kControlMode.Get(), 2);
    EXPECT_TRUE(tilt.IsOn());

    // A saved mode out of range is not treated like such a choice: the 7 above switched the toggle
    // on, while a saved 5 leaves it off.
    kControlMode.Set(5);
    create();
    EXPECT_FALSE(tilt.IsOn());
    EXPECT_EQ(controller, MobileController::Gyro);
}

struct SteeringWheel : testing::Test {
    static constexpr Vec2 kHub{640, 360};

    TestEngine engine;
    SceneObject& cabWheel = CreateObject("Cab wheel");
    Ref<Ostrel_UI_SteeringWheelController> wheel;

    SteeringWheel() {
        // The controller is not handed the cab wheel, so the tag must be on before the controller
        // is added and starts looking.
        cabWheel.SetTag("SteeringWheel3D");
        SceneObject& object = CreateObject("Canvas").Add<Canvas>().Owner().AddChild("Wheel");
        object.Add<Image>().Transform().SetSizeDelta({400, 400});
        object.Add<CanvasGroup>();
        wheel = object.Add<Ostrel_UI_SteeringWheelController>();
        wheel->uiWheel = wheel;
        engine.Step();
    }

    /// From the top of the wheel, in steps of 5 degrees. The finger stays down.
    void Turn(int degrees, float radius) {
        Input::Push(input::PointerDown{kHub + Vec2{0, radius}});
        engine.Step();
        // Small steps let the wheel add up its turn past half a circle. A single jump of 215
        // degrees would end where one of -145 does.
        for (int done = 5; done <= std::abs(degrees); done += 5) {
            const float angle = static_cast<float>(degrees < 0 ? -done : done) * kDegToRad;
            // The angle runs clockwise from the top, hence sine for x and cosine for y.
            Input::Push(input::PointerMove{kHub + Vec2{std::sin(angle), std::cos(angle)} * radius});
            engine.Step();
        }
        engine.Step();
    }
};

TEST_F(SteeringWheel, FollowsTheFingerToItsLockAndReturnsEvenInAPause) {
    // Full lock is 270 degrees, so 135 gives 0.5, and 400 is held at 1. -215 comes to -0.796 and
    // is reported as -0.8. A finger 4 from the hub is too close to turn the wheel at all.
    const struct {
        int degrees;
        float radius;
        float input;
    } kCases[] = {{135, 100, 0.5f}, {-215, 100, -0.8f}, {400, 100, 1}, {90, 4, 0}};
    // Game time stands still throughout, so the return to 0 within 0.2 s must run on real time.
    Time::SetScale(0);
    for (const auto& [degrees, radius, steer] : kCases) {
        Turn(degrees, radius);
        EXPECT_FLOAT_EQ(wheel->input, steer) << degrees;
        EXPECT_LT(Angle(cabWheel.LocalRotation(), Yaw(270 * steer)), 0.1f) << degrees;
        Input::Push(input::PointerUp{kHub});
        engine.Run(0.2f);
        EXPECT_EQ(wheel->input, 0);
    }
}

TEST(DriveReverseButtons, FindsALateCameraAndStopsSearching) {
    TestEngine engine;
    auto& buttons = engine.Spawn<Ostrel_UI_DriveReverseButtons>();
    engine.Run(1.8f);
    auto& camera = engine.Spawn<OrbitalFollow>().Owner().Add<VirtualCamera>().Owner().Add<BusCameraController>();
    engine.Run(3);
    // The count stays at the four failures from before the camera came, even after 3 s more, so
    // the search has ended.
    EXPECT_EQ(engine.log.Count("not found yet"), 4);
    EXPECT_EQ(engine.log.Count("Found camera controller"), 1);
    buttons.SetReverse();
    EXPECT_TRUE(camera.IsReverse());
}

TEST(DashboardSlider, ShiftsTheGearboxAndTellsTheCameraOfReverse) {
    TestEngine engine;
    auto& gearbox = engine.Spawn<Gearbox>();
    // The car is switched off as it is added, which leaves the gearbox to the slider.
    auto& car = gearbox.Owner().Add<CarController>([](CarController& added) { added.SetEnabled(false); });
    VehicleSceneManager::SetActivePlayerVehicle(&car);
    auto& slider = engine.Spawn<Slider>([](Slider& added) { added.maxValue = 3; });
    auto& camera = engine.Spawn<SmartBusCameraController>();
    slider.Owner().Add<Ostrel_UI_DashboardSlider>().reverse = camera;
    // 2.9 is still reverse and 3 is park, so a position is cut down to a whole number and not
    // rounded. Leaving reverse must also clear the camera's flag.
    for (const auto& [position, gear] :
         {std::pair{2.9f, GearSelector::R}, {1, GearSelector::N}, {3, GearSelector::P}}) {
        slider.SetValue(position);
        engine.Step();
        EXPECT_EQ(gearbox.Selector(), gear);
        EXPECT_EQ(camera.isReverse, gear == GearSelector::R);
    }
}

}  // namespace
}  // namespace busline
