#include "app/game.h"

#include <fmt/format.h>
#include <malloc.h>

#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/core/resources.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "game/shell/boot/play_request.h"
#include "kits/media/media_store.h"
#include "scenes/maps/downloadable_maps.h"
#include "scenes/shell/build_list.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/shell/title_screen.h"

namespace busline {
namespace {

/// Pictures, meshes and sounds of a megabyte or more are made on workers and freed as soon as the graphics card or the
/// scene has taken them. The C library would take the first such free as a hint to keep later ones in its heaps, where
/// they stay until a trim; with a fixed threshold each goes straight back to the system.
constexpr int kLargestHeapBlock = 1 << 20;  ///< Bytes.

void HandLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

void RequireKnownScene(const std::string& scene, const std::vector<SceneRecipe>& scenes) {
    std::vector<std::string> names;
    for (const SceneRecipe& recipe : scenes) names.push_back(recipe.name);
    if (IsFetchableScene(scene) || std::ranges::count(names, scene) > 0) return;
    throw StartupError(fmt::format("There is no scene '{}'. The build has: {}.", scene, fmt::join(names, ", ")));
}

void LoadFirstScene(const std::string& wanted) {
    std::vector<SceneRecipe> scenes = BuildList();
    std::string first = scenes.front().name;
    if (!wanted.empty() && wanted != first) {
        RequireKnownScene(wanted, scenes);
        first = scenes.emplace_back(ShortcutSceneRecipe(wanted)).name;
    }
    Scenes::SetBuildList(std::move(scenes));
    Scenes::Load(first);
}

}  // namespace

Game::Game(const GameOptions& options) : engine({.dataFolder = options.dataFolder, .seed = options.seed}) {
    HandLargeBlocksBack();
    // The first screen's pictures take longer to paint than all the rest takes to start, devices and all.
    std::jthread whileStarting;
    if (!options.isHeadless) whileStarting = std::jthread(PrepareTitleScreen);
    MediaStore::Get().SetFolder(options.musicFolder);  // The music panel reads it whenever it looks.
    screen->size = options.size;
    RegisterMapLoaders();
    LoadFirstScene(options.scene);
    Connect(options.online);
    if (options.isHeadless) return;
    Engine::Install<Window>(Window::Options{.size = options.size, .isFullscreen = options.isFullscreen});
    Engine::Install<AudioOutput>();
}

void Game::Connect(OnlineSettings online) {
    if (online.serverUrl.empty()) {
        server.emplace(GameServer::Options{.dataFolder = engine.DataPath() / "server",
                                           .contentFolder = Resources::InstallFolder() / "content"});
        online.serverUrl = server->Url();
    }
    *onlineSettings = std::move(online);
}

void Game::Run() { Engine::Find<Window>()->RunUntilQuit(); }

}  // namespace busline
