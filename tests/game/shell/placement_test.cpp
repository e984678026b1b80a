/*
 * Checks where the bus ends up when a level is announced. The binder tests raise the level event
 * on an existing bus and let the engine run before measuring. The spawn manager tests share a
 * fixture that makes a bus from a prefab, and raise the scene-loaded event again for each new
 * placement.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "game/shell/boot/scene_binding_events.h"
#include "game/shell/placement/bus_spawn_manager.h"
#include "game/shell/placement/player_scene_binder.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

SpawnPoint& AddSpawn(const Pose& pose, std::string hint = "") {
    SpawnPoint& spawn = Scenes::Active().Create("Spawn", pose.position, pose.rotation).Add<SpawnPoint>();
    spawn.tagHint = std::move(hint);
    return spawn;
}

TEST(PlayerSceneBinder, LandsTheAnchorOnTheSpawnAnchorAtAnyHeading) {
    for (const float heading : {0.0f, 90.0f, 215.0f}) {
        TestEngine engine;
        RigidBody& bus = AddCrate({5, 5, 5});
        const SceneObject& anchor = bus.Owner().AddChild("BusAnchor", {1, 0, 4});
        bus.Owner().Add<PlayerSceneBinder>().SetUp();
        engine.Run(0.5f);
        SceneBindingEvents::RaiseLevelLoaded(Scenes::Active());
        EXPECT_TRUE(engine.log.Has("[PlayerSceneBinder] No SpawnPoint found in"));

        SpawnPoint& spawn = AddSpawn({{40, 0, 0}});
        spawn.Owner().AddChild("SpawnAnchor", {0, 0, 7}, Yaw(heading));
        spawn.SetUp();
        // The spawn point is set up first and then switched off, so the binder has to find it
        // while it is inactive.
        spawn.Owner().SetActive(false);
        SceneBindingEvents::RaiseLevelLoaded(Scenes::Active());
        engine.Run(0.5f);
        // The bus's own anchor has to meet the spawn's, not the bus's origin. At heading 0 the
        // origin therefore lands on (39, 0, 3), which is (40, 0, 7) less the anchor's offset (1,
        // 0, 4).
        EXPECT_LT(Distance(anchor.Position(), {40, 0, 7}), 1e-3f);
        EXPECT_LT(Angle(bus.Owner().Rotation(), Yaw(heading)), 0.1f);
    }
}

/// A manager that makes its own bus.
struct Spawner : TestEngine {
    Spawner() {
        Spawn<BusSpawnManager>([](BusSpawnManager& manager) {
            manager.busPrefab = [](SceneObject& root) {
                root.Add<BoxCollider>();
                root.Add<RigidBody>().collisionDetection = CollisionDetection::Continuous;
            };
        });
        bus = FindOnTagged<RigidBody>(kPlayerTag);
    }

    Vec3 Warp() const {
        // The position is read straight after the event with no step between, so the manager has
        // to place the bus while handling it.
        Scenes::Loaded.Raise(Scenes::Active(), LoadMode::Additive);
        return bus->Owner().Position();
    }

    Ref<RigidBody> bus;
};

TEST(BusSpawnManager, PicksTheWantedPointAndDropsToGroundWithinReach) {
    Spawner level;
    level.Warp();
    EXPECT_TRUE(level.log.Has("[BusSpawnManager] No SpawnPoint found in scene."));

    AddGround();
    AddSpawn({{0, 3, 0}});
    AddSpawn({{20, 6, 0}}, "hill");
    // An unmatched hint falls back to the point without one. That point drops 3 m to the ground,
    // while the hill point stays 6 m up, so the reach lies between those heights.
    const std::pair<const char*, Vec3> cases[] = {{"hill", {20, 6, 0}}, {"nowhere", {0, 0, 0}}};
    for (const auto& [wanted, expected] : cases) {
        SavedSettings::Set("DesiredSpawnTag", wanted);
        EXPECT_LT(Distance(level.Warp(), expected), 1e-3f) << wanted;
    }
}

TEST(BusSpawnManager, StepsAsideFromWhatStandsOnTheSpot) {
    Spawner level;
    AddSpawn({});
    AddBlock({0.7f, 0, 0}, {0.4f, 1, 4});
    // The block is 0.4 m wide and covers x from 0.5 to 0.9, so half a metre to the left is enough.
    // The second block, around x 0, pushes the answer out to -1.
    EXPECT_LT(Distance(level.Warp(), {-0.5f, 0, 0}), 1e-3f);
    AddBlock(Vec3{0}, {0.4f, 1, 4});
    EXPECT_LT(Distance(level.Warp(), {-1, 0, 0}), 1e-3f);
}

TEST(BusSpawnManager, HoldsTheBusForThreeStepsAndGivesItBackAsItWasEvenAfterTwoWarps) {
    Spawner level;
    level.frameTime = Time::PhysicsStep();
    AddSpawn({});
    level.Warp();
    level.Step();
    // The second warp lands inside the first one's hold. The three steps start again, and the held
    // state, kinematic with its collider off, must not be taken for the state to give back.
    level.Warp();
    level.Step(2);
    const Collider& hull = *level.bus->Owner().Get<Collider>();
    EXPECT_TRUE(level.bus->IsKinematic() && !hull.IsEnabled());
    level.Step();
    EXPECT_TRUE(!level.bus->IsKinematic() && hull.IsEnabled() && level.bus->IsSleeping());
    EXPECT_EQ(level.bus->collisionDetection, CollisionDetection::Continuous);
}

}  // namespace
}  // namespace busline
