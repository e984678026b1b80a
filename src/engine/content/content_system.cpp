/*
 * Does the loading as coroutines, which build on each other: initialise, find the needed bundles,
 * download the missing ones, open them, then run a loader. File checks and loaders go to
 * background threads through `OffThread`, and `Outcome` waits for them frame by frame. Work sent
 * there gets copies of the cache and the catalog data, so it does not touch the system's own
 * fields. A failure at any step travels up as an exception until `Complete` turns it into a failed
 * operation.
 */
#include "engine/content/content_system.h"

#include "engine/core/background.h"
#include "engine/net/http.h"

namespace busline {
namespace {

using Nothing = ContentSystem::Nothing;

constexpr float kCatalogTimeout = 30;
/// The part of a load's progress that stands for getting its data; the rest is its loader's.
constexpr float kDataShare = 0.3f;

// Lets a task wait for an operation as if it were a task: it looks once per frame, passes the
// progress on and turns a failure into an exception.
template <class T>
Task<T> Outcome(Operation<T> operation, ProgressSpan progress = {}) {
    while (!operation.IsDone()) {
        progress.Set(operation.Progress());
        co_await NextFrame();
    }
    if (!operation.Succeeded()) throw std::runtime_error(operation.Error());
    co_return operation.Result();
}

template <class Work>
auto OffThread(Work work) {
    // An operation has to have a result, so work that returns nothing yields an empty `Nothing`
    // instead.
    return Background::Run([work = std::move(work)](std::stop_token) {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            return Nothing{};
        } else {
            return work();
        }
    });
}

Task<Catalog> FetchCatalog(std::string url) {
    const HttpReply reply = co_await Outcome(Http::Get(url, {.timeout = kCatalogTimeout}));
    std::string error;
    std::optional<Catalog> catalog = FromJson<Catalog>(reply.text, &error);
    if (!catalog) throw std::runtime_error("The catalog is unreadable: " + error);
    co_return std::move(*catalog);
}

int64_t TotalSize(const std::vector<CatalogBundle>& bundles) {
    int64_t total = 0;
    for (const CatalogBundle& bundle : bundles) total += bundle.size;
    return total;
}

// Returns a copy, so the loader can go to another thread while the map changes.
template <class Loader>
Loader LoaderFor(const std::map<std::string, Loader>& loaders, const ContentAsset& asset, std::string_view wanted) {
    if (loaders.contains(asset.kind)) return loaders.at(asset.kind);
    throw std::runtime_error(fmt::format("'{}' is of the kind '{}', which makes no {}", asset.key, asset.kind, wanted));
}

}  // namespace

Component& ContentSystem::Runner() {
    // The tasks run on this object, so it must outlive scene changes. It is made on first use, and
    // anew should the reference have become empty.
    if (!runner) {
        SceneObject& object = CreateObject("Content");
        KeepAcrossLoads(object);
        runner = object.Add<Component>();
    }
    return *runner;
}

Task<Nothing> ContentSystem::Initialize() {
    // One registered catalog of any address is enough; the default is fetched only while there is
    // none.
    if (!index.IsEmpty()) co_return {};
    if (defaultCatalog.empty()) throw std::runtime_error("No catalog is registered");
    co_return co_await LoadCatalogs({defaultCatalog});
}

Task<Nothing> ContentSystem::LoadCatalogs(std::vector<std::string> urls) {
    // Each catalog is registered as it arrives. If the second of three fails, the first stays
    // registered and the third is not asked for.
    for (const std::string& url : urls) index.Register(url, co_await FetchCatalog(url));
    co_return {};
}

Task<std::vector<std::string>> ContentSystem::ChangedCatalogs() {
    co_await Initialize();
    std::vector<std::string> changed;
    // `Urls` returns a copy, so the loop survives catalogs being registered while it waits for a
    // reply.
    for (const std::string& url : index.Urls()) {
        if (!index.Holds(url, co_await FetchCatalog(url))) changed.push_back(url);
    }
    co_return changed;
}

Task<std::vector<Content::Location>> ContentSystem::Locate(std::string keyOrLabel) {
    co_await Initialize();
    std::vector<Content::Location> locations;
    for (const CatalogEntry& entry : index.Matching(keyOrLabel)) locations.push_back({entry.key, entry.kind});
    co_return locations;
}

Task<std::vector<CatalogBundle>> ContentSystem::BundlesFor(Keys keys) {
    co_await Initialize();
    co_return index.BundlesFor(std::move(keys));
}

Task<std::vector<CatalogBundle>> ContentSystem::Missing(Keys keys) {
    const auto bundles = co_await BundlesFor(std::move(keys));
    co_return co_await Outcome(OffThread([cache = cache, bundles] { return cache.Missing(bundles); }));
}

Task<int64_t> ContentSystem::DownloadSize(Keys keys) { co_return TotalSize(co_await Missing(std::move(keys))); }

Task<Nothing> ContentSystem::Download(Keys keys, ProgressSpan progress) {
    const auto missing = co_await Missing(std::move(keys));
    const auto total = static_cast<float>(TotalSize(missing));
    float done = 0;
    for (const CatalogBundle& bundle : missing) {
        const float share = static_cast<float>(bundle.size) / total;
        co_await Outcome(Fetching(bundle), progress.Part(done, done + share));
        done += share;
    }
    co_return {};
}

Operation<> ContentSystem::Fetching(const CatalogBundle& bundle) {
    // Finished downloads are forgotten first, so a failed or since removed bundle can be fetched
    // again. One still running is shared, which also keeps two downloads from writing to the same
    // arrival path.
    std::erase_if(fetches, [](const auto& fetch) { return fetch.second.IsDone(); });
    if (!fetches.contains(bundle.name)) fetches.emplace(bundle.name, RunWithProgress(&ContentSystem::Fetch, bundle));
    return fetches.at(bundle.name);
}

Task<Nothing> ContentSystem::Fetch(CatalogBundle bundle, ProgressSpan progress) {
    // The catalog's size serves as the limit, so a longer reply cannot fill the disk.
    co_await Outcome(Http::Download(bundle.url, cache.PrepareArrival(bundle), {.maxBytes = bundle.size}), progress);
    progress.Set(1);
    // Hashing a whole bundle takes time, so the check runs off the main thread. Until it succeeds
    // the bundle still counts as missing.
    co_return co_await Outcome(OffThread([cache = cache, bundle] { cache.Admit(bundle); }));
}

Task<Nothing> ContentSystem::ClearCache(Keys keys) {
    const auto bundles = co_await BundlesFor(std::move(keys));
    co_return co_await Outcome(OffThread([cache = cache, bundles] { cache.Remove(bundles); }));
}

Task<ContentAssetPtr> ContentSystem::LoadAsset(std::string key, ProgressSpan progress) {
    co_await Download({key}, progress);
    progress.Set(1);
    // The captures are evaluated before the work is handed over, so the worker never reads the
    // index. `Entry` wants an exact key: a label passes the download above but throws here. The
    // entry's own bundle comes first in the list, so its files win over a dependency's files with
    // the same path.
    co_return co_await Outcome(OffThread([cache = cache, entry = index.Entry(key), bundles = index.BundlesFor({key})] {
        return std::make_shared<const ContentAsset>(ContentAsset{entry.key, entry.name.empty() ? entry.key : entry.name,
                                                                 entry.kind, entry.file, cache.Open(bundles)});
    }));
}

Task<ObjectTemplate> ContentSystem::LoadTemplate(std::string key, ProgressSpan progress) {
    const ContentAssetPtr asset = co_await LoadAsset(key, progress.Part(0, kDataShare));
    // Shared between the loader, which writes it on its thread, and the loop below, which reads
    // it.
    const auto prepared = std::make_shared<PrepareProgress>(0);
    const auto preparing = OffThread(
        [load = LoaderFor(templateLoaders, *asset, "object"), asset, prepared] { return load(*asset, *prepared); });
    // `Outcome` would show the operation's own progress, so this loop reports the loader's. A
    // loader that is half done gives 0.3 + 0.7 × 0.5 = 0.65.
    while (!preparing.IsDone()) {
        progress.Part(kDataShare, 1).Set(*prepared);
        co_await NextFrame();
    }
    // The asset goes along, for a template that reads it only as it builds.
    co_return [asset, build = co_await Outcome(preparing)](SceneObject& root) {
        root.SetName(asset->name);
        build(root);
    };
}

Task<Ref<SceneObject>> ContentSystem::Instantiate(std::string key, SceneObject* parent, ProgressSpan progress) {
    // Parent and active scene are noted before the wait. The pointer may dangle afterwards, so
    // from then on it is only compared with null.
    const Ref<SceneObject> place = parent;
    const Ref<Scene> scene = Scenes::Active();
    const ObjectTemplate build = co_await LoadTemplate(key, progress);
    if (place) co_return busline::Instantiate(build, place);
    // Only a call without a parent falls back to the scene; a parent that has vanished must not
    // turn the object into a root.
    if (!parent && scene) co_return scene->Create(build);
    throw std::runtime_error(fmt::format("The place for '{}' is gone", key));
}

Task<Ref<Scene>> ContentSystem::LoadScene(std::string key, LoadMode mode, ProgressSpan progress) {
    const ContentAssetPtr asset = co_await LoadAsset(key, progress.Part(0, kDataShare));
    // Choosing the loader here makes an unknown kind fail before any scene load begins.
    const SceneRecipe::Prepare prepare = [load = LoaderFor(sceneLoaders, *asset, "scene"),
                                          asset](PrepareProgress& done) { return load(*asset, done); };
    co_return co_await Outcome(Scenes::LoadAsync(SceneRecipe(asset->name, prepare), mode),
                               progress.Part(kDataShare, 1));
}

}  // namespace busline
