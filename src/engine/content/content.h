#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/content_asset.h"
#include "engine/core/scenes.h"

/// Downloadable content. Catalogs say which bundles a key needs; bundles are downloaded into a cache in the data
/// folder and checked against the catalog's SHA-256 every time they are used.
///
/// Every operation initialises the system and downloads what it lacks by itself. A label may stand wherever a list
/// of keys does. Operations need no release: dropping one frees it, and an outcome can always be read.
namespace busline::Content {

using Keys = std::vector<std::string>;

struct Location {
    std::string primaryKey;
    std::string kind;
};

/// Loaders run on a worker thread, like `SceneRecipe::Prepare`. An exception fails the load.
using SceneLoader = std::function<SceneBuilder(const ContentAsset&, PrepareProgress&)>;
using TemplateLoader = std::function<ObjectTemplate(const ContentAsset&, PrepareProgress&)>;

void RegisterSceneLoader(std::string kind, SceneLoader loader);
void RegisterTemplateLoader(std::string kind, TemplateLoader loader);

/// The catalog that initialising registers when there is none yet.
void SetDefaultCatalog(std::string url);
/// Registers the catalog at that address, in place of an earlier copy of it.
Operation<> LoadCatalog(std::string url);
/// Fails when no catalog can be had; a later call tries again.
Operation<> Initialize();
/// The addresses of the registered catalogs that have changed on their server.
Operation<std::vector<std::string>> CheckForCatalogUpdates();
Operation<> UpdateCatalogs(std::vector<std::string> urls);

/// Every key and label of the registered catalogs, sorted.
Keys AllKeys();
/// None for a name that no catalog has.
Operation<std::vector<Location>> Locations(std::string keyOrLabel);

/// The bytes still to fetch for these keys and their dependencies; a damaged copy counts as missing.
/// An unknown key fails this and the operations below.
Operation<int64_t> DownloadSize(Keys keys);
Operation<> Download(Keys keys);
Operation<> ClearCache(Keys keys);

Operation<ContentAssetPtr> LoadAsset(std::string key);
Operation<ObjectTemplate> LoadTemplate(std::string key);
/// Without a parent the object is a root of the active scene. A parent that is gone by then fails the operation.
Operation<Ref<SceneObject>> Instantiate(std::string key, SceneObject* parent = nullptr);
/// Destroys the object, and with it whatever its content held.
void ReleaseInstance(SceneObject* instance);

/// The scene is activated as soon as it is ready, and its content goes with it.
Operation<Ref<Scene>> LoadScene(std::string key, LoadMode mode = LoadMode::Additive);
/// Succeeds at once for a scene that is gone.
Operation<> UnloadScene(Scene* scene);

}  // namespace busline::Content
