/*
 * Puts a thin front of free functions before the engine's SceneLoader, which holds the build list
 * and queues the loads and unloads. Both kinds of load by name look up the recipe here and differ
 * only in the pace they pass on.
 */
#include "engine/core/scenes.h"

#include "engine/core/scene_loader.h"

namespace busline {
namespace {

SceneLoader& Loader() { return Engine::Get<SceneLoader>(); }

std::optional<SceneLoad> LoadFromBuild(std::string_view name, LoadMode mode, SceneLoader::Pace pace) {
    // With two recipes of one name, the search gives the first.
    const std::optional<int> index = Scenes::BuildIndexOf(name);
    if (index) return Loader().QueueLoad(Loader().buildList[*index], mode, pace);
    Log::Error("[Scenes] '{}' is not in the build list.", name);
    return std::nullopt;
}

}  // namespace

// Wraps the builder in a preparation that has no work to do. It hands out a copy, so the same
// recipe can be prepared again.
SceneRecipe::SceneRecipe(std::string name, SceneBuilder build)
    : name(std::move(name)), prepare([build = std::move(build)](PrepareProgress&) { return build; }) {}

namespace Scenes {

void SetBuildList(std::vector<SceneRecipe> recipes) { Loader().buildList = std::move(recipes); }

std::optional<int> BuildIndexOf(std::string_view name) {
    const std::vector<SceneRecipe>& list = Loader().buildList;
    const auto found = std::ranges::find(list, name, &SceneRecipe::name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

std::optional<std::string> NameInBuild(int index) {
    const std::vector<SceneRecipe>& list = Loader().buildList;
    // The signed size lets one test cover both ends: in a list of 3, indices -1 and 3 give
    // nothing.
    return index >= 0 && index < std::ssize(list) ? std::optional(list[index].name) : std::nullopt;
}

void Load(std::string_view name, LoadMode mode) { LoadFromBuild(name, mode, SceneLoader::Pace::NextFrame); }

std::optional<SceneLoad> LoadAsync(std::string_view name, LoadMode mode) {
    return LoadFromBuild(name, mode, SceneLoader::Pace::Background);
}

SceneLoad LoadAsync(SceneRecipe recipe, LoadMode mode) {
    return Loader().QueueLoad(std::move(recipe), mode, SceneLoader::Pace::Background);
}

Operation<> Unload(Scene& scene) { return Loader().QueueUnload(scene); }
std::vector<Scene*> All() { return Loader().All(); }

Scene* Find(std::string_view name) {
    const std::vector<Scene*> all = All();
    // Names need not be unique; the scene loaded earliest wins.
    const auto found = std::ranges::find(all, name, &Scene::Name);
    return found == all.end() ? nullptr : *found;
}

Scene& Active() { return Loader().Active(); }
void SetActive(Scene& scene) { Loader().SetActive(scene); }

}  // namespace Scenes
}  // namespace busline
