/*
 * Runs the map streaming components against a real content server on a temporary folder. The
 * fixture packs a tiny manifest, registers loaders that build trivial scenes and pieces, and keeps
 * a kinematic bus at the origin. Tests call the manager directly or move the bus through trigger
 * volumes, then wait for the time scale to return to 1, since loading and unloading freeze the
 * game.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/packer.h"
#include "engine/core/files.h"
#include "engine/physics/rigid_body.h"
#include "game/shell/streaming/content_loaders.h"
#include "game/shell/streaming/map_manager.h"
#include "game/shell/streaming/streaming_triggers.h"
#include "server/game_server.h"
#include "support/proving_ground.h"
#include "support/test_engine.h"

namespace busline {
namespace {

// The entries share one blank file, which is enough because the loaders registered below ignore
// the asset they are handed. The map entry has a key and a separate name, and the loaded scene is
// looked up by the name.
constexpr const char* kManifest = R"({"catalog": "catalog.json", "entries": [
    {"key": "01", "kind": "piece", "bundle": "maps", "file": "blank"},
    {"key": "02", "kind": "piece", "bundle": "maps", "file": "blank"},
    {"key": "Map2Scene", "name": "Annex", "kind": "map", "bundle": "maps", "file": "blank"}]})";

class Streaming : public testing::Test {
protected:
    Streaming() {
        std::filesystem::create_directories(source / "maps");
        EXPECT_FALSE(WriteFileAtomically(source / "manifest.json", kManifest));
        EXPECT_FALSE(WriteFileAtomically(source / "maps/blank", " "));
        PackContent(source, served);
        Content::SetDefaultCatalog(server.Url() + "/content/catalog.json");
        Content::RegisterSceneLoader(
            "map", [](const ContentAsset&, PrepareProgress&) -> SceneBuilder { return [](Scene&) {}; });
        Content::RegisterTemplateLoader("piece", [](const ContentAsset&, PrepareProgress&) -> ObjectTemplate {
            return [](SceneObject& root) {
                SceneObject& cars = root.AddChild("Cars");
                cars.SetTag("traffic");
                // The traffic child starts switched off, so finding it active later shows that the
                // manager turned it on.
                cars.SetActive(false);
            };
        });
        bus.Owner().SetTag(kPlayerTag);
        bus.SetKinematic(true);
    }

    template <class Trigger>
    Trigger& AddVolume(float x) {
        // The volume is 2 m across, so at x 10 or 20 it stays clear of the origin, where the bus
        // rests between visits.
        BoxCollider& volume = AddBlock({x, 0, 0}, Vec3{2});
        volume.isTrigger = true;
        return volume.Owner().Add<Trigger>();
    }

    /// Drives into the volume, waits for whatever that sets off, and leaves again.
    void Visit(const Component& trigger) {
        for (const Vec3 place : {trigger.Owner().Position(), Vec3{0}}) {
            bus.Owner().SetPosition(place);
            engine.Run(0.2f);
            // ASSERT returns from Visit alone: a wait that times out is recorded as a failure, but
            // the calling test carries on.
            ASSERT_TRUE(engine.RunUntil([] { return Time::Scale() == 1; }));
        }
    }

    // Members are built in this order and destroyed in reverse. The paths need the folder, the
    // server needs the paths, and the bus needs a running engine.
    TempFolder folder;
    std::filesystem::path source = folder.Path() / "source";
    std::filesystem::path served = folder.Path() / "served";
    GameServer server{{.dataFolder = folder.Path() / "server", .contentFolder = served}};
    TestEngine engine;
    RigidBody& bus = AddCrate(Vec3{0});
};

TEST_F(Streaming, ALoadOrUnloadCutShortSetsTheGameGoingAgain) {
    auto& manager = engine.Spawn<MapManager>();
    manager.LoadMap("02");
    ASSERT_EQ(Time::Scale(), 0);
    // Disabling the manager in the middle of a load must unfreeze time at once. The destroy case
    // further down is checked after one more step.
    manager.SetEnabled(false);
    EXPECT_EQ(Time::Scale(), 1);

    manager.SetEnabled(true);
    manager.LoadMap("02");
    ASSERT_TRUE(engine.RunUntil([&] { return manager.activeMaps.contains("02"); }));
    manager.UnloadMap("02");
    ASSERT_EQ(Time::Scale(), 0);
    Destroy(&manager.Owner());
    engine.Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Streaming, AZoneRestsForItsCooldownWhichAFrozenGameDoesNotCount) {
    auto& manager = engine.Spawn<MapManager>();
    auto& load = AddVolume<LoadZone>(10);
    auto& unload = AddVolume<UnloadZone>(20);
    load.mapToLoad = unload.mapToUnload = "02";
    Visit(load);
    // Nothing in the test asks for map 01, so the manager brings it in on its own beside the 02
    // that the zone loads.
    EXPECT_TRUE(manager.activeMaps.contains("01"));
    ASSERT_TRUE(manager.toActive);
    EXPECT_TRUE(manager.toActive->IsActive());

    Visit(unload);
    // The bus re-enters the load zone after four stops of 0.2 s, about 0.8 s of game time, so the
    // zone is still resting and 02 stays out. The extra 1.5 s below outlasts the cooldown.
    Visit(load);
    EXPECT_FALSE(manager.toActive);
    EXPECT_FALSE(manager.activeMaps.contains("02"));
    engine.Run(1.5f);
    Visit(load);
    EXPECT_TRUE(manager.activeMaps.contains("02"));
}

TEST_F(Streaming, ThePreloaderBringsItsSceneInOnlyOnce) {
    auto& preloader = AddVolume<MapPreloader>(10);
    auto& unloader = AddVolume<MapUnloader>(20);
    unloader.preloader = preloader;
    // Visiting the unloader before anything is loaded must not spoil the preloader's first run.
    // After the unload, another visit to the preloader brings nothing back.
    Visit(unloader);
    Visit(preloader);
    EXPECT_TRUE(Scenes::Find("Annex"));
    Visit(unloader);
    Visit(unloader);
    Visit(preloader);
    EXPECT_FALSE(Scenes::Find("Annex"));
}

TEST_F(Streaming, TheStandInSceneryGoesOnlyOnceTheRemoteMapIsThere) {
    for (const bool exists : {false, true}) {
        SceneObject& standIn = CreateObject("StandIn");
        SceneObject& panel = CreateObject("Panel");
        auto& loader = engine.Spawn<RemoteMapLoader>();
        loader.mapReference = exists ? "01" : "atlantis";
        loader.cityMakerParent = CreateObject("City");
        loader.objectsToDeactivate = {standIn};
        loader.downloadingPanel = panel;
        ASSERT_TRUE(engine.RunUntil([&] { return loader.IsMapReady(); }));
        EXPECT_FALSE(panel.IsActive());
        EXPECT_EQ(standIn.IsActive(), !exists);
        EXPECT_EQ(loader.cityMakerParent->Children().size(), exists ? 1u : 0u);
    }
    EXPECT_EQ(engine.log.Count("Map load failed: "), 1);
}

}  // namespace
}  // namespace busline
