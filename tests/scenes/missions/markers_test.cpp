/*
 * Runs the mission markers through simulated time and checks what a player would notice: a barrier
 * that opens, bars that rise and fade, an arrow that turns, and a search that ends. Each test
 * builds its own engine and objects, lets a chosen number of seconds pass and compares the scene
 * with the marker's own settings, such as its fade duration or search timeout. Changing those
 * settings therefore moves most of the expected values along with them.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/markers/arrows.h"
#include "game/missions/markers/bus_stop_indicator.h"
#include "game/missions/markers/end_point_floating_marker.h"
#include "scenes/missions/checkpoint_course.h"
#include "scenes/missions/mission_markers.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(Checkpoint, OnlyAnUnbrokenStayOpensTheWayToTheGoal) {
    TestEngine engine;
    SceneObject& course = Instantiate(BuildCheckpointCourse);
    SceneObject& bus = Instantiate([](SceneObject& root) {
        root.SetTag("Player");
        // A kinematic body stays where stay() puts it, free of gravity and pushes.
        root.Add<RigidBody>().SetKinematic(true);
        root.Add<BoxCollider>();
    });
    const auto stay = [&](float z, float seconds) {
        bus.SetPosition(kForward * z);
        engine.Run(seconds);
    };
    // Two stays of 4.8 s make 9.6 s in all, far more than the 5.2 s that suffice below, so time
    // carried over from a broken stay would open the barrier.
    for (int attempt = 0; attempt < 2; ++attempt) {
        stay(0, 4.8f);
        stay(36, 0.2f);
    }
    EXPECT_TRUE(course.FindChild("Barrier")->IsActive());
    EXPECT_FALSE(FindNamed("CheckpointWon"));

    stay(0, 5.2f);
    EXPECT_FALSE(course.FindChild("Barrier")->IsActive());
    stay(36, 0.2f);
    EXPECT_TRUE(FindNamed("CheckpointWon"));
}

TEST(GlowingBay, ItsBarsRiseFadeAndGo) {
    TestEngine engine;
    SceneObject& bay = Instantiate(GlowingBay(kWhite));
    const auto& glow = *bay.Get<BusStopIndicator>();
    engine.Run(glow.fadeDuration / 2);
    // New bars are added behind the older ones, so the front child has risen for the whole half of
    // the fade time.
    const SceneObject& oldest = *bay.Children().front();
    const auto& renderer = *oldest.Get<MeshRenderer>();
    EXPECT_NEAR(oldest.Position().y, glow.riseDistance / 2, 0.1f);
    EXPECT_NEAR(renderer.overrides.color->a, renderer.SharedMaterial()->color.a / 2, 0.05f);
    engine.Run(10);
    // By now bars go as fast as they come, and the number alive is lifetime over interval, give or
    // take the one about to change.
    EXPECT_NEAR(static_cast<float>(bay.Children().size()), glow.fadeDuration / glow.spawnInterval, 1);
}

TEST(GlowingBay, BarsWithoutAColouredRendererStillRiseAndGo) {
    const ObjectTemplate bare = [](SceneObject&) {};
    const ObjectTemplate withoutModel = [](SceneObject& root) { root.Add<MeshRenderer>(); };
    // One template has no renderer and the other has a renderer without a material, so the fade
    // has nothing to colour in either case.
    for (const ObjectTemplate& bar : {bare, withoutModel}) {
        TestEngine engine;
        const auto& glow = engine.Spawn<BusStopIndicator>([&](auto& added) { added.glowBarPrefab = bar; });
        engine.Run(glow.fadeDuration / 2);
        EXPECT_NEAR(glow.Owner().Children().front()->Position().y, glow.riseDistance / 2, 0.1f);
        engine.Run(10);
        EXPECT_NEAR(static_cast<float>(glow.Owner().Children().size()), glow.fadeDuration / glow.spawnInterval, 1);
        EXPECT_TRUE(engine.log.Problems(Log::Level::Error).empty());
    }
}

TEST(DirectionArrow, TurnsAsThePlayerSeesTheTargetAndHoldsWhenItIsOverhead) {
    TestEngine engine;
    auto& arrow = engine.Spawn<DirectionArrow>();
    arrow.player = CreateObject("Player");
    arrow.player->SetPosition({0, 0, 10});
    arrow.target = CreateObject("Target");
    // The second place is straight above the player at (0, 10) in plan. It gives no direction to
    // turn to, so the arrow must keep pointing right.
    for (const Vec3 place : {Vec3{10, 5, 10}, Vec3{0, 5, 10}}) {
        arrow.target->SetPosition(place);
        engine.Run(2);
        EXPECT_LT(Angle(arrow.Owner().Forward(), kRight), 0.5f);
    }
}

TEST(EndPointFloatingMarker, FindsALateControllerUntilItsTimeIsUp) {
    // The controller appears either within the search time or after it. The text ends in "3." so
    // that any fraction of the third second matches.
    for (const auto& [delay, line] : {std::pair{2.0f, "Found MissionManager after 3."}, {10.5f, "Search timeout"}}) {
        TestEngine engine;
        const auto& marker = engine.Spawn<EndPointFloatingMarker>();
        engine.Run(delay);
        engine.Spawn<MissionManager>();
        engine.Run(12);
        EXPECT_EQ(marker.missionManager != nullptr, delay < marker.searchTimeout);
        // One line in all, although the run goes on for 12 s: neither outcome may be logged again.
        EXPECT_EQ(engine.log.Count("[EndPointFloatingMarker]"), 1);
        EXPECT_TRUE(engine.log.Has(line));
    }
}

}  // namespace
}  // namespace busline
