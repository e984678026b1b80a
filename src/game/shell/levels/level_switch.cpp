/*
 * Replaces the loaded level with another while the world scene stays. SwitchLevel makes sure that
 * the world scene is there, unloads everything else, loads the new level, makes it active and then
 * tells the listeners of SceneBindingEvents.
 */
#include "game/shell/levels/level_switch.h"

#include "engine/core/scenes.h"
#include "game/shell/boot/scene_binding_events.h"
#include "game/shell/scene_names.h"

namespace busline {
namespace {

Routine LoadBeside(std::string name) {
    // No load to wait for is no error here. SwitchLevel finds out by looking the scene up
    // afterwards.
    if (const std::optional<SceneLoad> load = Scenes::LoadAsync(name, LoadMode::Additive)) co_await *load;
}

}  // namespace

std::vector<Ref<Scene>> LoadedScenesLastFirst() {
    const std::vector<Scene*> loaded = Scenes::All();
    return {loaded.rbegin(), loaded.rend()};
}

Routine LevelSwitch::SwitchLevel(std::string nextScene) {
    LogLoadedScenes("Before SwitchLevel →");
    // Comes before the unloading, so that the world scene is there to remain when the levels go.
    co_await EnsurePersistentLoaded();
    // A level's meshes and textures go with it, so nothing is left to free afterwards.
    for (const Ref<Scene>& scene : LoadedScenesLastFirst()) {
        // An entry may have become empty while an earlier unload was awaited. A loaded copy of the
        // next level is unloaded too, so switching to the current level loads it afresh.
        if (!scene || scene->Name() == kWorldScene) continue;
        Log::Info("[SceneLoader] Unloading '{}'…", scene->Name());
        co_await Scenes::Unload(*scene);
    }

    Log::Info("[SceneLoader] Loading level '{}' additively…", nextScene);
    co_await LoadBeside(nextScene);
    if (const Ref<Scene> level = Scenes::Find(nextScene)) {
        Scenes::SetActive(*level);
        // Listeners hear of the level one frame after it became active.
        co_await NextFrame();
        Log::Info("[SceneLoader] Level '{}' active. Raising bind event…", nextScene);
        SceneBindingEvents::RaiseLevelLoaded(*level);
    } else {
        Log::Error("[SceneLoader] Failed to load scene '{}'. Check Build Settings spelling.", nextScene);
    }
    LogLoadedScenes("After SwitchLevel →");
}

Routine LevelSwitch::EnsurePersistentLoaded() {
    if (HasPersistentLoaded()) co_return Log::Info("[SceneLoader] Persistent already loaded.");
    Log::Info("[SceneLoader] Loading persistent '{}' additively…", kWorldScene);
    co_await LoadBeside(kWorldScene);
    LogLoadedScenes("After EnsurePersistentLoaded →");
}

bool LevelSwitch::HasPersistentLoaded() { return Scenes::Find(kWorldScene) != nullptr; }

void LevelSwitch::LogLoadedScenes(std::string_view prefix) {
    std::string list;
    for (int index = 0; const Scene* scene : Scenes::All()) list += fmt::format("[{}:{}] ", index++, scene->Name());
    Log::Info("[SceneLoader] {} Loaded scenes ({}): {}", prefix, Scenes::All().size(), list);
}

}  // namespace busline
