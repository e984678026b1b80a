#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "game/menus/onboarding/first_time_camera_intro.h"
#include "game/shell/boot/fader_cleanup.h"
#include "game/shell/boot/game_bootstrap.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/boot/restart_level_button.h"
#include "game/shell/boot/scene_binding_events.h"
#include "game/shell/levels/game_manager.h"
#include "game/shell/levels/loader_controller.h"
#include "game/shell/localization.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::All()) names.push_back(scene->Name());
    return names;
}

/// A world scene with nothing but the boot, and empty maps.
struct SceneFlow : testing::Test, TestEngine {
    using TestEngine::Run;

    Ref<GameBootstrap> boot;
    std::vector<std::string> levelsLoaded;
    Tracked listener;

    SceneFlow() {
        const SceneBuilder empty = [](Scene&) {};
        // The list decides which failures are possible: "Broken" is listed but throws while it is
        // built, and kOffroadMap is left out so that loading it fails.
        Scenes::SetBuildList({{kWorldScene, [this](Scene& scene) { BuildWorld(scene); }},
                              {kLoaderScene, [](Scene& scene) { scene.Create("Loader").Add<LoaderController>(); }},
                              {"Broken", [](Scene&) { throw std::runtime_error("no layout"); }},
                              {kCityMap, empty},
                              {kCoastMap, empty},
                              {kMenuScene, empty}});
        SceneBindingEvents::OnLevelLoaded.Add(&listener, [this](Scene& map) { levelsLoaded.push_back(map.Name()); });
        // Zero means that no first camera wait is due, so most boots uncover without an overhead
        // shot. Tests of that wait delete the key again.
        kFirstCameraWaitDue.Set(0);
    }

    // Runs on each load of the world scene, so the boot reference points at the newest bootstrap.
    // A test that must know whether the world was rebuilt keeps a copy of the earlier reference.
    void BuildWorld(Scene& scene) {
        boot = scene.Create("Boot").Add<GameBootstrap>();
        boot->loadingPanel = scene.Create("Panel");
        boot->loadingText = scene.Create("Status").Add<Label>();
        boot->gameCanvas = scene.Create("Controls").Add<Canvas>();
        boot->mainCamera = scene.Create("Camera").Add<Camera>();
    }

    // The request has to be saved before the world scene loads, because the bootstrap in that
    // scene acts on it.
    void Begin(const std::string& map) {
        RequestPlay(map);
        Scenes::Load(kWorldScene);
        Step();
    }

    // Covered means panel up and controls off together, so Uncover returns as soon as either of
    // the two changes.
    bool IsCovered() const { return boot->loadingPanel->IsActive() && !boot->gameCanvas->IsEnabled(); }
    bool Uncover() const {
        return RunUntil([this] { return !IsCovered(); });
    }
};

TEST_F(SceneFlow, ARequestBootsOnce) {
    Begin(kCityMap);
    EXPECT_TRUE(IsCovered());
    ASSERT_TRUE(Uncover());
    EXPECT_THAT(LoadedNames(), ElementsAre(kWorldScene, kCityMap));
    EXPECT_EQ(Scenes::Active().Name(), kCityMap);

    // Writing the keys directly is not enough for another boot in the same session. A further call
    // to Begin, which goes through RequestPlay, does boot again.
    kNextPlayableScene.Set(kCityMap);
    kFromMenuFlow.Set(1);
    Scenes::Load(kWorldScene);
    Run(2);
    EXPECT_TRUE(log.Has("  - Already booted once"));
    EXPECT_THAT(levelsLoaded, ElementsAre(kCityMap));
}

TEST_F(SceneFlow, AFailedBootSaysWhyAndIsNotTriedAgain) {
    // The four rows are the world scene asking for itself, an unknown name, a scene whose builder
    // throws, and a known map that is not in the build list.
    const std::pair<const char*, const char*> failures[] = {{kWorldScene, "Error: Invalid scene"},
                                                            {"Nowhere", "Error loading scene"},
                                                            {"Broken", "Error activating scene"},
                                                            {kOffroadMap, "Error loading scene"}};
    for (const auto& [map, status] : failures) {
        SCOPED_TRACE(map);
        Begin(map);
        ASSERT_TRUE(Uncover());
        EXPECT_EQ(boot->loadingText->text, status);
        // The request is used up even on failure; if a key stayed behind, the next load of the
        // world scene could try the same map again.
        EXPECT_FALSE(kNextPlayableScene.Exists() || kFromMenuFlow.Exists() || kUseFetchables.Exists());
        // A scene that throws while being built must not stay loaded beside the world.
        EXPECT_THAT(LoadedNames(), ElementsAre(kWorldScene));
    }
    EXPECT_THAT(levelsLoaded, ElementsAre());
}

TEST_F(SceneFlow, ItsStatusesAreInThePlayersLanguageAndNameTheMapAsTheMenuDoes) {
    kLanguage.Set(kSinhala);
    Spawn<LocalizationManager>();
    std::set<std::string> shown;
    Begin(kCityMap);
    // The status changes during the boot, so the condition records the text on each check. Reading
    // it only at the end would miss the loading line.
    ASSERT_TRUE(RunUntil([&] {
        shown.insert(boot->loadingText->text);
        return !IsCovered();
    }));
    // The pattern is looked up at run time, so it needs fmt::runtime; its {0} is filled with the
    // map's translated name.
    EXPECT_TRUE(shown.contains(
        fmt::format(fmt::runtime(LocalizedIn(kSinhala, "BOOT_LOADING")), LocalizedIn(kSinhala, "CITY_MAP1"))));
    EXPECT_TRUE(shown.contains(LocalizedIn(kSinhala, "BOOT_READY")));
    EXPECT_EQ(LocalizedIn(kEnglish, "BOOT_LOADING"), "Loading {0}...");

    Begin("Broken");
    ASSERT_TRUE(Uncover());
    EXPECT_EQ(boot->loadingText->text, LocalizedIn(kSinhala, "BOOT_ACTIVATION_FAILED"));
}

TEST_F(SceneFlow, TheFirstDriveStaysCoveredUntilTheOverheadShotIsLive) {
    // Deleting the key makes the first camera wait due again, which the fixture had switched off.
    kFirstCameraWaitDue.Delete();
    Begin(kCityMap);
    auto& intro = Spawn<FirstTimeCameraIntro>();
    intro.SetEnabled(false);  // The test directs the shot itself.
    // The tag is taken from the bootstrap itself, so the intro carries the one that the bootstrap
    // is set up with.
    intro.Owner().SetTag(boot->engineStartGuideTag);
    intro.vcamTop = Spawn<VirtualCamera>([](VirtualCamera& shot) { shot.priority = 0; });
    boot->mainCamera->Owner().SetPosition({0, 25, 0});
    Run(5);
    EXPECT_TRUE(IsCovered());

    // Five seconds at priority 0 left the game covered; raising the shot to 20 uncovers it within
    // 0.2 seconds.
    intro.vcamTop->priority = 20;
    Run(0.2f);
    EXPECT_FALSE(IsCovered());
    // Once served, the wait is stored as zero, the value the fixture uses to skip it, so later
    // drives do not wait.
    EXPECT_EQ(kFirstCameraWaitDue.Get(), 0);
}

TEST_F(SceneFlow, ACameraThatNeverRisesIsGivenUpOn) {
    kFirstCameraWaitDue.Delete();
    Begin(kCityMap);
    // No intro is spawned, so nothing ever raises a shot. The wait gives up somewhere between 15
    // and 17 seconds.
    Run(15);
    EXPECT_TRUE(IsCovered());
    Run(2);
    EXPECT_FALSE(IsCovered());
}

TEST_F(SceneFlow, RestartEndsThePauseAndBootsTheSameMap) {
    Begin(kCoastMap);
    ASSERT_TRUE(Uncover());
    Time::SetScale(0);
    // The button is given no map name; the second announcement of the coast map shows that it
    // repeats the last request.
    Spawn<RestartLevelButton>().OnRestartPressed();
    Step();
    ASSERT_TRUE(Uncover());
    EXPECT_THAT(levelsLoaded, ElementsAre(kCoastMap, kCoastMap));
}

TEST_F(SceneFlow, ASwitchKeepsTheWorldSceneEvenWhenTheLevelIsMissing) {
    auto& manager = Spawn<GameManager>();
    manager.Start(LevelSwitch::SwitchLevel(kCityMap));
    Run(1);
    // If the world scene were loaded again, this first bootstrap would be destroyed and the
    // reference would turn false at the end.
    const Ref<GameBootstrap> firstWorld = boot;
    boot->Owner().Add<MissionManagerr>().PlayRozuzoru();
    Run(1);
    EXPECT_THAT(LoadedNames(), ElementsAre(kWorldScene, kCoastMap));

    // The next level cannot be loaded here: the coast map goes, nothing replaces it, and the world
    // stays.
    manager.OnMissionSetCompleted();
    Run(1);
    EXPECT_THAT(LoadedNames(), ElementsAre(kWorldScene));
    EXPECT_THAT(levelsLoaded, ElementsAre(kCityMap, kCoastMap));
    EXPECT_TRUE(firstWorld);
}

TEST_F(SceneFlow, TheLoaderKeepsStraysOutAndLeaves) {
    kNextPlayableScene.Set(kCityMap);
    Scenes::Load(kLoaderScene);
    Step();
    // These two scenes are loaded beside the loader while it works. Neither may be left when it
    // hands over to the world and the requested map.
    Scenes::Load(kMenuScene, LoadMode::Additive);
    Scenes::Load(kCoastMap, LoadMode::Additive);
    Run(1);
    EXPECT_THAT(LoadedNames(), ElementsAre(kWorldScene, kCityMap));
    EXPECT_EQ(Scenes::Active().Name(), kCityMap);
    EXPECT_FALSE(kNextPlayableScene.Exists());
}

TEST_F(SceneFlow, TheLoaderStaysWhenTheLevelIsNotInTheBuild) {
    // Nothing was requested, and the log shows that the loader then looks for 'Mission_01', which
    // the build list lacks.
    Scenes::Load(kLoaderScene);
    Run(1);
    EXPECT_THAT(LoadedNames(), ElementsAre(kLoaderScene));
    EXPECT_TRUE(log.Has("Mission scene 'Mission_01' is NOT in Build Settings."));
}

TEST_F(SceneFlow, TheMenuLosesItsActiveFadersOnly) {
    const Ref<SceneObject> active = CreateObject("BlackFader");
    const Ref<SceneObject> hidden = CreateObject("ScreenFader");
    hidden->SetActive(false);
    Spawn<MenuSceneCleanup>();
    Run(0.2f);
    EXPECT_FALSE(active);
    EXPECT_TRUE(hidden);
}

}  // namespace
}  // namespace busline
