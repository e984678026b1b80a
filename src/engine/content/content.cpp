/*
 * Passes the public content calls on to the engine's `ContentSystem`. Calls that take time turn
 * one of its tasks into an `Operation` through `Run`, or through `RunWithProgress` where the task
 * reports how far it is. Registering loaders, setting the default catalog and listing keys act on
 * the system's fields directly. Releasing an instance and unloading a scene need nothing from the
 * system and go straight to the engine.
 */
#include "engine/content/content.h"

#include "engine/content/content_system.h"

namespace busline::Content {
namespace {

ContentSystem& Running() { return Engine::Get<ContentSystem>(); }

}  // namespace

void RegisterSceneLoader(std::string kind, SceneLoader loader) {
    // A second loader for a kind replaces the first. A load that has already picked its loader
    // holds a copy and keeps it.
    Running().sceneLoaders[std::move(kind)] = std::move(loader);
}

void RegisterTemplateLoader(std::string kind, TemplateLoader loader) {
    Running().templateLoaders[std::move(kind)] = std::move(loader);
}

void SetDefaultCatalog(std::string url) { Running().defaultCatalog = std::move(url); }
// The same as updating a single address, so a catalog that is already registered is fetched again.
Operation<> LoadCatalog(std::string url) { return UpdateCatalogs({std::move(url)}); }
Operation<> Initialize() { return Running().Run(Running().Initialize()); }
Operation<std::vector<std::string>> CheckForCatalogUpdates() { return Running().Run(Running().ChangedCatalogs()); }
Operation<> UpdateCatalogs(std::vector<std::string> urls) {
    return Running().Run(Running().LoadCatalogs(std::move(urls)));
}

Keys AllKeys() {
    // This does not initialise, so the result is empty until a catalog has been registered.
    const std::set<std::string> names = Running().index.KeysAndLabels();
    return {names.begin(), names.end()};
}

Operation<std::vector<Location>> Locations(std::string keyOrLabel) {
    return Running().Run(Running().Locate(std::move(keyOrLabel)));
}

Operation<int64_t> DownloadSize(Keys keys) { return Running().Run(Running().DownloadSize(std::move(keys))); }
// The method goes in as a pointer, because its progress has to be tied to the operation before the
// task can be created.
Operation<> Download(Keys keys) { return Running().RunWithProgress(&ContentSystem::Download, std::move(keys)); }
Operation<> ClearCache(Keys keys) { return Running().Run(Running().ClearCache(std::move(keys))); }

Operation<ContentAssetPtr> LoadAsset(std::string key) {
    return Running().RunWithProgress(&ContentSystem::LoadAsset, std::move(key));
}

Operation<ObjectTemplate> LoadTemplate(std::string key) {
    return Running().RunWithProgress(&ContentSystem::LoadTemplate, std::move(key));
}

Operation<Ref<SceneObject>> Instantiate(std::string key, SceneObject* parent) {
    return Running().RunWithProgress(&ContentSystem::Instantiate, std::move(key), parent);
}

void ReleaseInstance(SceneObject* instance) { Destroy(instance); }

Operation<Ref<Scene>> LoadScene(std::string key, LoadMode mode) {
    return Running().RunWithProgress(&ContentSystem::LoadScene, std::move(key), mode);
}

Operation<> UnloadScene(Scene* scene) {
    if (scene) return Scenes::Unload(*scene);
    // A null scene still yields an operation, already finished, so that callers can wait for it as
    // for a real unload.
    const Operation<> nothingToDo;
    nothingToDo.Succeed();
    return nothingToDo;
}

}  // namespace busline::Content
