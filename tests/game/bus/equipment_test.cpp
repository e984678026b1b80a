/*
 * Drives the bus's headlight, horn, wipers and roll stabiliser inside a simulated engine and
 * checks what they show, play or push. Each test creates its TestEngine first, builds objects in
 * it, changes an input and lets simulated time pass before it looks at the result. The waits are
 * part of what is checked: many fall shortly before or after the moment when a component should
 * act.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/bus/equipment/anti_rollover.h"
#include "game/bus/equipment/bus_headlight.h"
#include "game/bus/equipment/bus_horn_controller.h"
#include "game/bus/equipment/wiper_controller.h"
#include "kits/vehicle/car_controller.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

// Five hundred samples at 1000 a second last half a second, and the waits in the horn test are
// measured against that length.
ClipPtr Clip(std::string name) { return std::make_shared<AudioClip>(std::move(name), 1000, std::vector<int16_t>(500)); }

TEST(BusHeadlight, FollowsTheSwitchesAndGlaresOnlyAhead) {
    TestEngine engine;
    SceneObject& bus = CreateObject("Bus");
    VehicleLights& switches = bus.Add<VehicleLights>();
    bus.Add<CarController>();
    BusHeadlight& beam = bus.Add<BusHeadlight>();
    beam.emissiveRenderer = AddModel(bus, {{nullptr, MakeMaterial({})}});
    SceneObject& eye = engine.Spawn<Camera>().Owner();
    eye.SetTag(kMainCameraTag);
    eye.SetPosition(Yaw(10) * kForward * 4.0f);

    // The high beam is on but depends on the low beam, which is still off, so the light has to
    // stay dark.
    switches.highBeam = switches.highBeamNeedsLowBeam = true;
    engine.Run(0.5f);
    EXPECT_FALSE(beam.IsOn());
    EXPECT_TRUE(engine.log.Has("No Light component found on Bus."));

    switches.lowBeam = true;
    engine.Run(0.5f);
    EXPECT_TRUE(beam.IsOn());
    EXPECT_NEAR(beam.emissiveRenderer->SharedMaterial()->emissionColor.r, 2, 1e-3f);
    EXPECT_NEAR(bus.Get<LensFlare>()->brightness, 0.9f, 1e-3f);
    // At 120 degrees from straight ahead the eye is behind the lamp, and one frame is enough for
    // the flare to go out.
    eye.SetPosition(Yaw(120) * kForward);
    engine.Step();
    EXPECT_EQ(bus.Get<LensFlare>()->brightness, 0);
}

// The caller sets no hornSource, yet the tests read it, so the controller has to provide one
// itself.
BusHornController& AddHorn(TestEngine& engine) {
    return engine.Spawn<BusHornController>([&](BusHornController& horn) {
        horn.tapHornClips = {Clip("A"), Clip("B"), Clip("C")};
        horn.holdHornClips = {Clip("X"), Clip("Y")};
        horn.hornButton = engine.Spawn<HornButton>();
        horn.hornNameLabel = engine.Spawn<Label>();
    });
}

TEST(BusHorn, ATapTootsOnReleaseAndAHoldBlastsUntilIt) {
    TestEngine engine;
    const BusHornController& horn = AddHorn(engine);
    const AudioSource& source = *horn.hornSource;
    horn.hornButton->onDown();
    engine.Run(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    horn.hornButton->onUp();
    EXPECT_TRUE(source.IsPlaying());

    // The toot of half a second is still sounding here, so this press must not turn into a looping
    // blast although it lasts 0.3 s.
    horn.hornButton->onDown();
    engine.Run(0.3f);
    horn.hornButton->onUp();
    EXPECT_FALSE(source.loop) << "a press during a toot is ignored";

    // The toot began 0.3 s ago; another 0.5 s outlasts it, so the next press starts from silence.
    engine.Run(0.5f);
    horn.hornButton->onDown();
    // Two seconds are four times the clip's length, so a source that still plays must be looping.
    engine.Run(2);
    EXPECT_TRUE(source.IsPlaying());
    horn.hornButton->onUp();
    EXPECT_FALSE(source.IsPlaying());

    // A key and a finger on the horn at once: the blast lasts while either holds it, and ends without a toot.
    for (const float second : {0.1f, 1.0f}) {
        // The second press comes either while the first could still be a tap (0.1 s) or when the
        // blast is already on (1 s).
        horn.hornButton->onDown();
        engine.Run(second);
        horn.hornButton->onDown();
        engine.Run(0.5f);
        horn.hornButton->onUp();
        engine.Run(1);
        EXPECT_TRUE(source.IsPlaying() && source.loop) << second;
        horn.hornButton->onUp();
        EXPECT_FALSE(source.IsPlaying()) << second;
        engine.Run(1);
    }
}

// With three tap clips the saved 9 is clamped to index 2, and cycling wraps it to 0, clip A. The
// restart keeps that choice, so one more cycle gives B.
TEST(BusHorn, TheChoiceIsClampedCycledNamedAndKept) {
    TestEngine engine;
    BusHornController::PrefKeyTap.Set(9);
    AddHorn(engine).CycleHorn();
    engine.Restart();

    BusHornController& horn = AddHorn(engine);
    horn.CycleHorn();
    EXPECT_EQ(horn.hornNameLabel->text, "Tap: B\nHold: X");
    // 4.9 s and then 5.1 s after the change enclose the moment when the label hides.
    engine.Run(4.9f);
    EXPECT_TRUE(horn.hornNameLabel->Owner().IsActive());
    engine.Run(0.2f);
    EXPECT_FALSE(horn.hornNameLabel->Owner().IsActive());
}

TEST(Wipers, SweepTheirOwnRangesAfterADwellAndPark) {
    TestEngine engine;
    WiperController& left = engine.Spawn<WiperController>([](WiperController& wiper) {
        wiper.motorSource = CreateObject("Motor").Add<AudioSource>();
        wiper.motorLoop = Clip("Motor");
    });
    WiperController& right =
        engine.Spawn<WiperController>([](auto& wiper) { wiper.wiperType = WiperController::WiperType::Right; });
    // The button is given no reference to the wipers; the tag ties them to it. The bare object has
    // the tag but no controller and must be passed over.
    for (SceneObject* tagged : {&left.Owner(), &right.Owner(), &CreateObject("Bare")}) tagged->SetTag(kWiperTag);
    WiperButton& button = engine.Spawn<WiperButton>();

    button.Toggle();
    // Shortly before one second the blade still dwells at its rest angle of -90; 0.6 s later it
    // stands at the far end of its range.
    engine.Run(0.95f);
    EXPECT_EQ(left.CurrentAngle(), -90);
    engine.Run(0.6f);
    EXPECT_EQ(left.CurrentAngle(), -220);
    EXPECT_EQ(right.CurrentAngle(), -200);

    button.Toggle();
    engine.Run(0.2f);
    // On the way back the blade has covered about 68 of its 130 degrees, and the motor has to
    // sound until it is parked.
    EXPECT_NEAR(left.CurrentAngle(), -220 + 68, 1);
    EXPECT_TRUE(left.motorSource->IsPlaying());
    engine.Run(0.5f);
    EXPECT_LT(Angle(left.Owner().LocalRotation(), Euler(-90, 90, 90)), 0.2f);
    EXPECT_FALSE(left.motorSource->IsPlaying());
}

TEST(AntiRollover, TakesHoldAt22DegreesLetsGoAt16AndNeedsWheelsOnTheGround) {
    TestEngine engine;
    // One frame is one physics step, so a call of Step advances the stabiliser by exactly one.
    engine.frameTime = Time::PhysicsStep();
    SceneObject& ground = AddBlock({0, -1, 0}, {20, 2, 20}).Owner();
    RigidBody& cart = AddCart({});
    AntiRolloverPD& stabiliser = cart.Owner().Add<AntiRolloverPD>();
    stabiliser.torqueSmooth = 1;
    stabiliser.kpTorque = 1000;
    // Tilts ground and cart together, so that the wheels stay on the surface at any roll, and
    // returns the torque per radian. The cart is put back and halted before each step; otherwise
    // the torque would right it and the roll would no longer be the one asked for.
    const auto gainAt = [&](float roll, float height = 0) {
        const Pose tilted{Vec3{0}, Euler(0, 0, roll)};
        ground.SetPose(tilted * Pose{{0, -1 - height, 0}});
        for (int step = 0; step < 3; ++step) {
            cart.Owner().SetPose(tilted);
            cart.Halt();
            engine.Step();
        }
        return RoundToInt(-stabiliser.Torque() / (roll * kDegToRad));
    };
    // The order matters, because the stabiliser remembers whether it has taken hold: 17 degrees
    // gives 1000 only after 23, and -20 gives nothing because 15 made it let go. At 60 degrees the
    // gain is twice kpTorque.
    const std::pair<float, int> rollsAndGains[] = {{20, 0}, {23, 1000}, {17, 1000}, {15, 0}, {-20, 0}, {-60, 2000}};
    for (const auto& [roll, gain] : rollsAndGains) EXPECT_EQ(gainAt(roll), gain) << roll;
    // The ground lies 2 m lower here, so even a roll beyond 22 degrees brings no torque.
    EXPECT_EQ(gainAt(30, 2), 0);
}

}  // namespace
}  // namespace busline
