#pragma once

#include "engine/content/bundle_cache.h"
#include "engine/content/content.h"
#include "engine/core/engine.h"

namespace busline {

/// The stretch of an operation's progress that one step of its work fills.
struct ProgressSpan {
    std::function<void(float)> report = [](float) {};
    float from = 0;
    float to = 1;

    ProgressSpan Part(float start, float end) const { return {report, Lerp(from, to, start), Lerp(from, to, end)}; }
    void Set(float fraction) const { report(Lerp(from, to, fraction)); }
};

/// The work behind `Content`, as tasks that throw when they fail.
class ContentSystem final : public System {
public:
    using Keys = Content::Keys;
    using Nothing = std::monostate;

    std::string defaultCatalog;
    std::map<std::string, Content::SceneLoader> sceneLoaders;
    std::map<std::string, Content::TemplateLoader> templateLoaders;
    CatalogIndex index;

    /// Runs a task to its end, whatever becomes of its caller and of the scenes.
    template <class T>
    Operation<T> Run(Task<T> task, Operation<T> operation = {}) {
        Runner().Start(Complete(std::move(task), operation));
        return operation;
    }

    /// The same for a method whose last parameter is its progress.
    template <class T, class... Parameters, class... Arguments>
    Operation<T> RunWithProgress(Task<T> (ContentSystem::*work)(Parameters...), Arguments... arguments) {
        const Operation<T> operation;
        const ProgressSpan progress{[operation](float fraction) { operation.SetProgress(fraction); }};
        return Run((this->*work)(std::move(arguments)..., progress), operation);
    }

    Task<Nothing> Initialize();
    Task<Nothing> LoadCatalogs(std::vector<std::string> urls);
    Task<std::vector<std::string>> ChangedCatalogs();
    Task<std::vector<Content::Location>> Locate(std::string keyOrLabel);

    Task<int64_t> DownloadSize(Keys keys);
    Task<Nothing> Download(Keys keys, ProgressSpan progress);
    Task<Nothing> ClearCache(Keys keys);

    Task<ContentAssetPtr> LoadAsset(std::string key, ProgressSpan progress);
    Task<ObjectTemplate> LoadTemplate(std::string key, ProgressSpan progress);
    Task<Ref<SceneObject>> Instantiate(std::string key, SceneObject* parent, ProgressSpan progress);
    Task<Ref<Scene>> LoadScene(std::string key, LoadMode mode, ProgressSpan progress);

private:
    template <class T>
    static Routine Complete(Task<T> task, Operation<T> operation) {
        try {
            operation.Succeed(co_await task);
        } catch (const std::exception& failure) {
            operation.Fail(failure.what());
        }
    }

    Component& Runner();
    Task<std::vector<CatalogBundle>> BundlesFor(Keys keys);
    Task<std::vector<CatalogBundle>> Missing(Keys keys);
    Operation<> Fetching(const CatalogBundle& bundle);
    Task<Nothing> Fetch(CatalogBundle bundle, ProgressSpan progress);

    BundleCache cache{Engine::Current().DataPath() / "content"};
    /// By bundle, so that two requests for one share a download.
    std::map<std::string, Operation<>> fetches;
    Ref<Component> runner;
};

}  // namespace busline
