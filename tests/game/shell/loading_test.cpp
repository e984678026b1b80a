/*
 * Opens a loading scene whose next scene, the menu, fails while it is being prepared, and checks
 * that the player reads why in their own language and stays on the loading scene.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "game/playerdata/links/network_checker.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "game/shell/scene_names.h"
#include "game/shell/startup/loading_manager.h"
#include "support/scripted_server.h"
#include "support/test_engine.h"

namespace busline {
namespace {

/// A loading scene with its status line, and a menu whose meshes and textures cannot be made.
struct Loading : testing::Test {
    void Open(const char* language) {
        // Each pass restarts the engine first; the settings, saved keys and build list are then
        // set up again before the scene loads, because its managers act on them.
        engine.Restart();
        onlineSettings->serverUrl = server.Url("/");
        // The network check gets an empty success reply from the local server, so the failure
        // under test can only come from the menu.
        server.Always(ServerPath::kProbe, {.code = 204});
        kFirstRunDone.Set(1);
        kLanguage.Set(language);
        engine.Spawn<LocalizationManager>();
        Scenes::SetBuildList({{kLoadingScene,
                               [this](Scene& scene) {
                                   scene.Create("NetworkChecker").Add<NetworkChecker>();
                                   auto& manager = scene.Create("LoadingManager").Add<LoadingManager>();
                                   status = manager.failureText = scene.Create("Status").Add<Label>();
                               }},
                              {kMenuScene, SceneRecipe::Prepare([](PrepareProgress&) -> SceneBuilder {
                                   // Thrown in the preparation step, before there is a builder to
                                   // run.
                                   throw std::runtime_error("no depot");
                               })}});
        Scenes::Load(kLoadingScene);
        engine.Step();
    }

    // Declared before the engine, so it is destroyed after it and can answer as long as the engine
    // lives.
    ScriptedServer server;
    TestEngine engine;
    Ref<Label> status;
};

TEST_F(Loading, AMenuThatCannotBeMadeIsReportedInThePlayersLanguage) {
    for (const char* language : {kEnglish, kSinhala}) {
        SCOPED_TRACE(language);
        Open(language);
        // The status line starts empty, so the first text to appear is the one compared.
        ASSERT_TRUE(engine.RunUntil([this] { return !status->text.empty(); }, 10));
        EXPECT_EQ(status->text, LocalizedIn(language, "LOADING_FAILED"));
        EXPECT_EQ(Scenes::Active().Name(), kLoadingScene);
    }
}

}  // namespace
}  // namespace busline
