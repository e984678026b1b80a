/*
 * Plays a train through the test engine: one test follows a run from spawn to replacement, one
 * provokes the log lines of a bad set-up, and one moves a sounding object past the player by hand.
 * The first two get their manager from one helper, which fills in its fields during the spawn. The
 * tests step or run the engine themselves, so positions and sounds are read at known moments.
 */
#include "game/world/train/train.h"

#include <gtest/gtest.h>

#include <set>

#include "art/sounds/sounds.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scenes.h"
#include "game/world/train/train_manager.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TrainManager& AddManager(TestEngine& engine, ObjectTemplate train, float destinationX) {
    return engine.Spawn<TrainManager>([&](TrainManager& manager) {
        manager.trainPrefab = train;
        manager.spawnPoint = Scenes::Active().Create("Spawn", {0, 1, 7});
        // The y and z here differ from the spawn point's 1 and 7, yet the train is expected to
        // keep those, so only x sets where the run ends.
        manager.destination = {destinationX, 50, 50};
    });
}

void BuildBareTrain(SceneObject& root) { root.Add<TrainController>(); }

TEST(Train, WaitsRunsAlongItsTrackVanishesAndIsReplacedOnlyByAReset) {
    TestEngine engine;
    TrainManager& manager = AddManager(engine, BuildBareTrain, 100);
    engine.Run(1);
    EXPECT_EQ(manager.CurrentTrain()->Position(), Vec3(0, 1, 7));
    EXPECT_NEAR(Heading(manager.CurrentTrain()->Forward()), 90, 0.01f);

    // Activating a train that already runs must not restart it: 40 units in two seconds is 20 a
    // second, and the second pass finds it at 80.
    for (const float x : {40.0f, 80.0f}) {
        manager.ActivateTrain();
        engine.Run(2);
        EXPECT_LT(Distance(manager.CurrentTrain()->Position(), {x, 1, 7}), 0.7f);
    }
    engine.Run(1.1f);
    EXPECT_FALSE(manager.CurrentTrain());
    manager.ActivateTrain();
    EXPECT_TRUE(engine.log.Has("[TrainManager] No currentTrain to activate."));

    // The train is already gone, and two calls before a single step must still leave just one
    // replacement, at rest.
    manager.DestroyTrain();
    manager.DestroyTrain();
    engine.Step();
    ASSERT_EQ(FindAll<TrainController>().size(), 1u);
    EXPECT_FALSE(FindFirst<TrainController>()->IsMoving());
}

TEST(Train, AFaultySetUpIsLogged) {
    TestEngine engine;
    TrainManager& manager = AddManager(engine, {}, 0);
    // A Ref reads as null once its object is destroyed, which is how the duplicate's end is seen.
    const Ref<TrainManager> second = AddManager(engine, BuildBareTrain, 0);
    engine.Step();
    EXPECT_FALSE(second);
    manager.trainPrefab = [](SceneObject&) {};
    manager.SpawnTrain();
    manager.ActivateTrain();
    for (const char* line : {"Duplicate instance on Object, destroying this one.", "Missing trainPrefab or spawnPoint",
                             "Spawned train has no TrainController", "currentTrain has no TrainController!"}) {
        EXPECT_TRUE(engine.log.Has(line)) << line;
    }
}

TEST(Train, IsHeardWhileItNearsAndHootsOncePerApproach) {
    TestEngine engine;
    CreateObject("Bus").SetTag(kPlayerTag);
    SceneObject& train = CreateObject("Train");
    const AudioSource& rumble = train.Add<AudioSource>();
    train.Add<TrainAudioHandler>().hornClip = art::sounds::TrainHorn();
    // One hoot is heard over many frames, so playhead ids are gathered in a set to count it once.
    std::set<uint64_t> hoots;
    const auto travel = [&](float from, float to) {
        constexpr int kFrames = 120;
        for (int frame = 1; frame <= kFrames; ++frame) {
            train.SetPosition(kRight * Lerp(from, to, static_cast<float>(frame) / kFrames));
            engine.Step();
            for (const HeardSound& sound : Engine::Get<AudioSystem>().Heard()) hoots.insert(sound.playhead.id);
        }
    };
    // The bus stays at the origin, so x is the distance. The horn sounds between 51 and 10, stays
    // quiet after a retreat to 54, and is ready again after one to 56. Moving away or standing
    // still ends in silence.
    const struct {
        float from, to, volume;
        size_t hoots;
    } legs[] = {{300, 201, 0, 0}, {200, 51, 1, 0}, {51, 10, 1, 1}, {10, 54, 0, 1},
                {54, 40, 1, 1},   {40, 56, 0, 1},  {56, 40, 1, 2}, {40, 40, 0, 2}};
    for (const auto& leg : legs) {
        travel(leg.from, leg.to);
        EXPECT_NEAR(rumble.volume, leg.volume, 0.03f) << leg.from << " to " << leg.to;
        EXPECT_EQ(hoots.size(), leg.hoots) << leg.from << " to " << leg.to;
    }
}

}  // namespace
}  // namespace busline
