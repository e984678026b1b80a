#include "game/shell/streaming/content_loaders.h"

#include "engine/content/content.h"

namespace busline {
namespace {

// Turns a failed operation into an exception, so that the steps of `Load` can be chained without a
// check after each.
template <class T>
Task<T> ResultOrThrow(Operation<T> operation) {
    co_await operation;
    if (!operation.Succeeded()) throw std::runtime_error(operation.Error());
    co_return operation.Result();
}

}  // namespace

Routine RemoteMapLoader::Load() {
    ShowDownloading(true);
    co_await ResultOrThrow(Content::Initialize());
    const std::vector<std::string> changed = co_await ResultOrThrow(Content::CheckForCatalogUpdates());
    // Must come before the template is requested, or the key would be looked up in the old
    // catalog.
    if (!changed.empty()) co_await ResultOrThrow(Content::UpdateCatalogs(changed));

    const Operation<ObjectTemplate> loadOp = Content::LoadTemplate(mapReference);
    Log::Info("RemoteMapLoader: Start() initialized on device");
    // Polled rather than awaited, so that the bar moves in each frame.
    while (!loadOp.IsDone()) {
        SetValue(downloadProgressBar, loadOp.Progress());
        co_await NextFrame();
    }
    SetValue(downloadProgressBar, 1);
    mapReady = true;
    ShowDownloading(false);
    Log::Info("RemoteMapLoader: Map downloaded with status = {}", loadOp.Succeeded() ? "Succeeded" : "Failed");
    if (!loadOp.Succeeded()) {
        Log::Error("Map load failed: {}", loadOp.Error());
        co_return;
    }
    Instantiate(loadOp.Result(), cityMakerParent);
    // Comes after the new map is placed: a failed load has returned above and leaves the old
    // scenery standing.
    for (SceneObject* object : objectsToDeactivate) SetActive(object, false);
}

void RemoteMapLoader::ShowDownloading(bool downloading) const {
    SetActive(downloadingPanel, downloading);
    SetActive(todisable, !downloading);
}

Routine LocalPrefabLoader::LoadAndSpawn() {
    const Operation<ObjectTemplate> load = Content::LoadTemplate(prefabAddress);
    co_await load;
    if (load.Succeeded()) {
        Instantiate(load.Result(), Pose{});
    } else {
        Log::Error("[LocalPrefabLoader] Failed to load '{}': {}", prefabAddress, load.Error());
    }
}

}  // namespace busline
