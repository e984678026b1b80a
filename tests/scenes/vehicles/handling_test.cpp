/*
 * Drives buses on a test slab and measures how they pull away, brake, steer, climb and crash.
 * Track builds the ground, the bus and its running engine, and its helpers hold a set of controls
 * while simulated time passes. The controls stay held until the next Hold, so a test can reach a
 * speed and keep the throttle down through the steps after it. The Handling tests run for each
 * kind of bus, while the PlayerBus tests use the route bus for behaviour that concerns the
 * controls, lamps, sounds and effects.
 */
#include <gtest/gtest.h>

#include "art/tools/mesh_builder.h"
#include "engine/audio/audio_source.h"
#include "kits/vehicle/addons/tyre_effects.h"
#include "kits/vehicle/input_manager.h"
#include "kits/vehicle/settings.h"
#include "scenes/vehicles/player_bus.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

/// A bus with its engine running on an endless slab.
struct Track : TestEngine {
    explicit Track(art::BusKind kind, float gradient = 0) {
        AddGround(gradient);
        Instantiate([&](SceneObject& root) { bus = BuildPlayerBus(root, kind); }, OnGround(gradient));
        VehicleInputManager::StartEngine();
        // The bus gets time to settle on its wheels before anything is measured.
        Run(1.5f);
    }

    float Speed() const { return bus.car->Speed(); }
    Vec3 Position() const { return bus.root->Position(); }
    // Replaces the whole set, so a control that is not named is let go: holding the brake also
    // releases the throttle.
    static void Hold(DrivingControls controls) { VehicleInputManager::Controls() = controls; }

    /// Gives the seconds that it took.
    float SpeedUpTo(float kmh) {
        const float start = Time::Now();
        Hold({.throttle = 1});
        // Gives up after 60 s. The failure is recorded but the test goes on, so the time returned
        // is then about 60.
        EXPECT_TRUE(RunUntil([&] { return Speed() >= kmh; }, 60));
        return Time::Now() - start;
    }

    /// The furthest that the bus leans in that time.
    float WorstLean(float seconds) {
        float worst = 0;
        // Steps the engine itself, so calling this also drives the bus on for that time.
        for (const float end = Time::Now() + seconds; Time::Now() < end; Step())
            worst = std::max(worst, Angle(bus.root->Up(), kUp));
        return worst;
    }

    BusModel bus;
};

class Handling : public testing::TestWithParam<art::BusKind> {};

TEST_P(Handling, GathersSpeedLikeABusAndRunsStraightHandsOff) {
    Track track(GetParam());
    EXPECT_NEAR(track.SpeedUpTo(50), 9.5f, 2.5f);
    track.Run(50);
    EXPECT_NEAR(track.Speed(), 90, 10);
    // Gears count from 0, as the braking test below shows with first gear, so 4 is the fifth.
    EXPECT_EQ(track.bus.car->GetGearbox()->CurrentGear(), 4);
    EXPECT_NEAR(track.Position().x, 0, 0.3f);
    EXPECT_TRUE(track.log.Problems().empty());
}

TEST_P(Handling, StopsFrom50Within25MetresAndIsBackInFirst) {
    Track track(GetParam());
    track.SpeedUpTo(50);
    const Vec3 start = track.Position();
    track.Hold({.brake = 1});
    track.Run(5);
    // Allows 15 to 25 metres, so a stop that is unnaturally short fails as well.
    EXPECT_NEAR(Distance(track.Position(), start), 20, 5);
    EXPECT_NEAR(track.Speed(), 0, 0.01f);
    EXPECT_EQ(track.bus.car->GetGearbox()->CurrentGear(), 0);
}

TEST_P(Handling, StandsOnATenPercentSlopeAndPullsAwayWithoutRollingBack) {
    Track track(GetParam(), 0.1f);
    track.Hold({.brake = 1});
    track.Run(2);
    const Vec3 parked = track.Position();
    track.Run(30);
    EXPECT_LT(Distance(track.Position(), parked), 0.005f);

    track.Hold({.throttle = 1});
    // Waits for the bus to roll back by 10 cm and expects that never to happen, which also gives
    // it the 12 s to climb.
    EXPECT_FALSE(track.RunUntil([&] { return track.Position().z < parked.z - 0.1f; }, 12));
    EXPECT_GT(track.Speed(), 20);
}

TEST_P(Handling, KeepsItsFeetAtFullLockAndStraightensWhenLetGo) {
    for (const float speed : {50.0f, 78.0f}) {
        SCOPED_TRACE(speed);
        Track track(GetParam());
        track.SpeedUpTo(speed);
        // Swinging from lock to lock tips the bus harder than one steady turn would.
        for (const float steer : {1.0f, -1.0f, 1.0f}) {
            track.Hold({.throttle = 1, .steer = steer});
            EXPECT_LT(track.WorstLean(2.5f), 7);
            // Multiplying by the steering makes one limit serve both sides: a turn rate of -0.2 at
            // steer -1 counts as 0.2.
            EXPECT_GT(track.bus.car->Body()->AngularVelocity().y * steer, 0.12f);
        }
        track.Hold({});
        track.Run(1.5f);
        EXPECT_NEAR(track.bus.car->Body()->AngularVelocity().y, 0, 0.01f);
    }
}

TEST_P(Handling, NeverPassesThroughAThinWallOrTheGround) {
    for (const bool isMesh : {false, true}) {
        Track track(GetParam());
        track.SpeedUpTo(78);
        const float z = track.Position().z + 30;
        if (isMesh) {
            // The sheet has no thickness at all, and a fast bus could be in front of it in one
            // step and behind it in the next.
            const MeshPtr sheet = art::MeshBuilder{}.Quad({-50, 0, z}, {-50, 6, z}, {50, 6, z}, {50, 0, z}).Build();
            CreateObject("Sheet").Add<MeshCollider>().mesh = sheet;
        } else {
            AddBlock({0, 3, z}, {100, 6, 0.1f});
        }
        // The throttle is still down from SpeedUpTo, so the bus keeps pushing against the wall for
        // these 6 s.
        EXPECT_LT(track.WorstLean(6), 25);
        EXPECT_LT(track.Position().z, z - 3);

        track.Hold({});
        // Falling from 30 up brings the bus to the ground at speed, which tests the ground the way
        // the wall was tested.
        track.bus.root->SetPose({{0, 30, 0}});
        track.Run(6);
        EXPECT_NEAR(track.Position().y, 0, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBus, Handling, testing::ValuesIn(art::kBusKinds));

TEST(PlayerBus, MovesOnlyUnderPowerInGearAndUnderThePlayersControl) {
    const auto stopEngine = [](Track&) { VehicleInputManager::ToggleEngine(); };
    const auto select = [](GearSelector gear) { return [gear](Track&) { VehicleInputManager::SelectGear(gear); }; };
    const std::pair<std::function<void(Track&)>, float> cases[] = {
        {stopEngine, 0},
        {select(GearSelector::N), 0},
        {select(GearSelector::P), 0},
        {select(GearSelector::R), -19},
        {[](Track& track) { track.bus.car->SetEnabled(false); }, 0},
    };
    for (const auto& [prepare, speed] : cases) {
        Track track(art::BusKind::Route);
        prepare(track);
        track.Hold({.throttle = 1});
        track.Run(8);
        // Standing still has to be nearly exact, while the reversing speed may be 1.5 off.
        EXPECT_NEAR(track.Speed(), speed, speed == 0 ? 0.01f : 1.5f);
    }
}

TEST(PlayerBus, ClimbsAKerbAtSpeedWithoutBeingThrown) {
    Track track(art::BusKind::Route);
    // The block spans x from 0.5 to 100.5 and its top lies 0.15 up, so the wheels on just one side
    // meet the kerb, from z = 100 on.
    AddBlock({50.5f, 0, 300}, {100, 0.3f, 400});
    track.SpeedUpTo(45);
    EXPECT_LT(track.WorstLean(10), 9);
    // Proves that the bus did climb the kerb and did not slip past it.
    EXPECT_GT(track.Position().y, 0.05f);
    EXPECT_GT(track.Speed(), 45);
}

TEST(PlayerBus, AnOverturnedBusGetsBackOnItsWheels) {
    Track track(art::BusKind::Route);
    // Lays the bus on its side with a heading of 40 degrees, which it must still have once it
    // stands again.
    track.bus.root->SetPose({{0, 1.4f, 0}, Euler(0, 40, 90)});
    track.Run(9);
    EXPECT_LT(Angle(track.bus.root->Forward(), Yaw(40) * kForward), 3);
    EXPECT_LT(track.WorstLean(1), 1);
}

TEST(PlayerBus, ASlideLeavesMarksAndSmokeOnlyWhereTheSettingsAllow) {
    for (const bool isAllowed : {true, false}) {
        Track track(art::BusKind::Route);
        Ostrel_Settings::Instance().enableSkidmarks = Ostrel_Settings::Instance().useTireSmoke = isAllowed;
        track.SpeedUpTo(50);
        // Pulling away in a straight line must not leave marks, even where they are allowed.
        EXPECT_FALSE(FindNamed("SkidMarks"));
        track.Hold({.handbrake = 1});
        track.Run(1.5f);
        EXPECT_EQ(FindNamed("SkidMarks") != nullptr, isAllowed);
        EXPECT_EQ(FindAll<TyreSmoke>().back()->smoke->Particles().empty(), !isAllowed);
    }
}

TEST(PlayerBus, LampsAndEngineNoteFollowTheControls) {
    Track track(art::BusKind::Route);
    const auto glow = [](const MeshRenderer* lamp) { return lamp->overrides.emissionColor->r; };
    const auto loudestLoop = [&] {
        std::vector<AudioSource*> playing = track.bus.root->GetAllInChildren<AudioSource>();
        // One-shot sounds and silent sources drop out, so that the loudest of the rest tells which
        // loop dominates. With the engine off none is left and the result is null.
        std::erase_if(playing, [](const AudioSource* source) { return !source->loop || !source->IsPlaying(); });
        return playing.empty() ? nullptr : std::ranges::max(playing, {}, &AudioSource::volume)->clip;
    };
    const ClipPtr idle = loudestLoop();
    EXPECT_TRUE(idle);
    EXPECT_EQ(glow(track.bus.tailLamps) + glow(track.bus.reverseLamps), 0);
    track.SpeedUpTo(20);
    EXPECT_NE(loudestLoop(), idle);

    track.Hold({.brake = 1});
    VehicleInputManager::SelectGear(GearSelector::R);
    // The lamps must shine from the brake and the selected gear alone, without a running engine.
    VehicleInputManager::StopEngine();
    track.Run(2);
    // Taking the lesser of the two makes both lamps pass the limit.
    EXPECT_GT(std::min(glow(track.bus.tailLamps), glow(track.bus.reverseLamps)), 0.9f);
    EXPECT_FALSE(loudestLoop());
}

}  // namespace
}  // namespace busline
