/*
 * Downloads the two optional maps and keeps a saved flag for each, which decides whether its
 * button shows. Start-up loads the remote catalog, initialises the content system, checks the
 * flags against the cache and only then sets `initialized`. A click waits for that start-up,
 * measures what is still to be fetched, downloads it with progress and ends in `Complete` or
 * `GiveUp`. Both maps take the same path, described by a `Map` value that is built anew for each
 * use.
 */
#include "game/shell/streaming/map_downloader.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

// Two to the power of -20, one part in 1,048,576, so a megabyte here is 1024 * 1024 bytes.
constexpr float kMegabytesPerByte = 0x1p-20f;
constexpr float kSpeedInterval = 0.25f;

}  // namespace

MapDownloader::Map MapDownloader::Offroad() const {
    return {"Offroad",     offroadSceneKey, offroadDependencies,
            offroadLabels, offroadButton,   SavedKey<int>(PREF_OFFROAD_DOWNLOADED)};
}

MapDownloader::Map MapDownloader::Rozuzoru() const {
    return {"Rozuzoru",     rozuzoruSceneKey, rozuzoruDependencies,
            rozuzoruLabels, rozuzoruButton,   SavedKey<int>(PREF_ROZUZORU_DOWNLOADED)};
}

Content::Keys MapDownloader::GetAllKeysForMap(const Map& map) const {
    Content::Keys keys{map.sceneKey};
    keys.insert(keys.end(), map.dependencies.begin(), map.dependencies.end());
    keys.insert(keys.end(), map.labels.begin(), map.labels.end());
    // Unset entries would otherwise be looked up as keys. A scene key "a" with dependencies "" and
    // "b" and no labels gives "a", "b".
    std::erase(keys, "");
    if (debugMode) Log::Info("[MapDownloader] Keys for map '{}': {}", map.sceneKey, fmt::join(keys, ", "));
    return keys;
}

void MapDownloader::OnEnable() {
    // The first enabling comes before `OnStart`, when there is nothing to show yet. Later ones,
    // such as a menu being reopened, pick up flags that changed meanwhile.
    if (initialized) UpdateButtonStates();
}

void MapDownloader::OnStart() {
    Log::Info("========== [MapDownloader] Start() ==========");
    SetActive(loadingPanel, false);
    // The handle is kept so that a click during start-up can wait for this routine instead of
    // failing.
    initCoroutine = Start(InitFetchables());
}

Routine MapDownloader::InitFetchables() {
    if (initialized) {
        Log::Info("[MapDownloader] Already initialized");
        co_return;
    }
    Log::Info("========== [MapDownloader] BEGIN INITIALIZATION ==========");
    // The catalog goes first, and a failure leaves `initialized` false, which makes later clicks
    // give up with a message.
    if (!co_await LoadRemoteCatalog()) co_return;

    Log::Info("[MapDownloader] Initializing Fetchables system...");
    const Operation<> initializing = Content::Initialize();
    co_await initializing;
    if (!initializing.Succeeded()) {
        Log::Error("========== [MapDownloader] FETCHABLES INIT FAILED ==========");
        if (!initializing.Error().empty()) Log::Error("[MapDownloader] Exception: {}", initializing.Error());
        co_return;
    }
    Log::Info("========== [MapDownloader] FETCHABLES INITIALIZED SUCCESSFULLY ==========");
    // Runs before the buttons are updated, so that a flag whose content is gone does not hide its
    // button.
    co_await ForgetLostMaps();
    initialized = true;
    UpdateButtonStates();
}

Task<bool> MapDownloader::LoadRemoteCatalog() {
    // The flag is static and so shared by all instances: a menu that is opened again does not load
    // the catalog twice. It is set on success only, which lets the next instance try again after a
    // failure. With the remote catalog switched off or without an address, the result is still
    // true and start-up goes on with what is built in.
    if (*catalogLoadedOnce) {
        Log::Info("[MapDownloader] Catalog already loaded globally, skipping...");
    } else if (useRemoteCatalog && !remoteCatalogUrl.empty()) {
        Log::Info("[MapDownloader] Loading remote catalog from: {}", remoteCatalogUrl);
        const Operation<> catalog = Content::LoadCatalog(remoteCatalogUrl);
        co_await catalog;
        if (!catalog.Succeeded()) {
            Log::Error("[MapDownloader] FAILED TO LOAD REMOTE CATALOG");
            co_return false;
        }
        Log::Info("[MapDownloader] Remote catalog loaded successfully!");
        *catalogLoadedOnce = true;
    }
    co_return true;
}

/// A map whose content has left the cache, or is damaged there, gets its button back.
Routine MapDownloader::ForgetLostMaps() {
    for (const Map& map : {Offroad(), Rozuzoru()}) {
        // A map that was never marked as downloaded has its button already, so its size need not
        // be asked for.
        if (map.downloaded.Get() != 1) continue;
        const Operation<int64_t> missing = Content::DownloadSize(GetAllKeysForMap(map));
        co_await missing;
        // The size counts what the cache lacks: 0 bytes means that all is there, and anything
        // above it that some part must be fetched again.
        if (missing.Result() > 0) map.downloaded.SetAndSave(0);
    }
}

void MapDownloader::UpdateButtonStates() {
    if (!initialized) return Log::Warning("[MapDownloader] Cannot check download status - not initialized");
    for (const Map& map : {Offroad(), Rozuzoru()}) {
        const bool isThere = map.downloaded.Get() == 1;
        downloadedScenes[map.sceneKey] = isThere;
        SetActive(map.button, !isThere);
        Log::Info("[MapDownloader] {}: {}", map.name, isThere ? "Downloaded (Button Hidden)" : "Not Downloaded");
    }
}

// Brings both buttons back. As the cache is untouched, a click afterwards finds 0 bytes to fetch
// and goes straight to `Complete`, which sets the flag again.
void MapDownloader::ClearDownloadData() {
    Offroad().downloaded.Delete();
    Rozuzoru().downloaded.Delete();
    SavedSettings::Save();
    Log::Info("[MapDownloader] Cleared all download data");
    if (initialized) UpdateButtonStates();
}

void MapDownloader::OnDownloadClicked(Map map) {
    Log::Info("========== [MapDownloader] {} download button clicked ==========", map.name);
    Start(EnsureInitializedThenDownload(std::move(map)));
}

// Takes the map by value, as do the routines below, because they run on after the click handler
// has returned and its copy is gone.
Routine MapDownloader::EnsureInitializedThenDownload(Map map) {
    if (initCoroutine.IsRunning()) {
        Log::Info("[MapDownloader] Waiting for initialization to complete...");
        co_await initCoroutine;
    }
    // Checked after the wait, since a start-up that has ended may still have failed.
    if (!initialized) {
        Log::Error("[MapDownloader] *** CANNOT DOWNLOAD - FETCHABLES INIT FAILED ***");
        co_return GiveUp("DOWNLOAD_INIT_FAILED");
    }
    Log::Info("[MapDownloader] Proceeding to download: {}", map.sceneKey);
    co_await DownloadScene(map);
}

Routine MapDownloader::DownloadScene(Map map) {
    Log::Info("========== [MapDownloader] Download START for: {} ==========", map.sceneKey);
    co_await PreloadShader();
    SetActive(loadingPanel, true);
    SetValue(progressBar, 0);
    SetText(statusText, Localized("DOWNLOAD_CHECKING"));
    SetText(speedText, "");
    SetText(sizeText, "");

    const Content::Keys keys = GetAllKeysForMap(map);
    Log::Info("[MapDownloader] Downloading {} items: {}", keys.size(), fmt::join(keys, ", "));
    const Operation<int64_t> bytes = Content::DownloadSize(keys);
    co_await bytes;
    if (!bytes.Succeeded()) {
        Log::Error("[MapDownloader] Size check failed for: {}", map.sceneKey);
        co_return GiveUp("DOWNLOAD_SIZE_FAILED");
    }
    // For example, 52,428,800 bytes give 50 MB.
    const float megabytes = static_cast<float>(bytes.Result()) * kMegabytesPerByte;
    Log::Info("[MapDownloader] {} size = {} bytes ({:.2f} MB)", map.sceneKey, bytes.Result(), megabytes);
    // Nothing to fetch still counts as a download, so that the flag is saved and the button goes.
    if (bytes.Result() <= 0) {
        Log::Info("[MapDownloader] {} already cached (0 bytes to download)", map.sceneKey);
        co_return co_await Complete(map);
    }

    const Operation<> download = Content::Download(keys);
    co_await ShowProgress(download, megabytes);
    if (!download.Succeeded()) {
        if (!download.Error().empty()) Log::Error("[MapDownloader] Download exception: {}", download.Error());
        Log::Error("[MapDownloader] DOWNLOAD FAILED for: {}", map.sceneKey);
        co_return GiveUp("DOWNLOAD_FAILED");
    }
    Log::Info("[MapDownloader] DOWNLOAD COMPLETED for: {}", map.sceneKey);
    co_await Complete(map);
}

// Holds the shader in a member, which keeps it referenced after the routine ends. An empty key
// skips the step.
Routine MapDownloader::PreloadShader() {
    if (specularShaderKey.empty()) co_return;
    Log::Info("[MapDownloader] Pre-loading Specular shader...");
    const Operation<ContentAssetPtr> shader = Content::LoadAsset(specularShaderKey);
    co_await shader;
    specularShader = shader.Result();
    if (specularShader) Log::Info("[MapDownloader] Specular shader loaded successfully!");
}

// Polls the download once a frame until it is done, whether it succeeded or not; the caller looks
// at the outcome.
Routine MapDownloader::ShowProgress(Operation<> download, float megabytes) {
    SetText(statusText, Localized("DOWNLOAD_PROGRESS"));
    // At a progress of 0.4, a download of 50 MB reads "20.0 / 50.0 MB".
    const auto show = [&](float progress) {
        SetValue(progressBar, progress);
        SetText(sizeText, fmt::format("{:.1f} / {:.1f} MB", progress * megabytes, megabytes));
    };
    float lastTime = Time::Now();
    float lastProgress = 0;
    while (!download.IsDone()) {
        const float progress = download.Progress();
        show(progress);
        // Speed is averaged over at least a quarter of a second, as figures from single frames
        // would flicker. Going from 0.40 to 0.43 of 50 MB in 0.3 s is 1.5 MB, shown as "5.0 MB/s".
        if (const float elapsed = Time::Now() - lastTime; elapsed > kSpeedInterval) {
            SetText(speedText, fmt::format("{:.1f} MB/s", (progress - lastProgress) * megabytes / elapsed));
            lastTime = Time::Now();
            lastProgress = progress;
        }
        co_await NextFrame();
    }
    // The loop can end before a progress of 1 was drawn, so the full bar is set here, but not for
    // a failed download.
    if (download.Succeeded()) show(1);
}

Routine MapDownloader::Complete(Map map) {
    downloadedScenes[map.sceneKey] = true;
    // Saved at once, so that the next session knows of the map even if this one ends abruptly.
    map.downloaded.SetAndSave(1);
    Log::Info("[MapDownloader] Saved download status for: {}", map.sceneKey);

    SetText(statusText, Localized("DOWNLOAD_COMPLETE"));
    SetActive(map.button, false);
    Log::Info("========== [MapDownloader] {} DOWNLOADED - Button Disabled ==========", map.name);
    // Leaves the message and the full bar up for a second before the panel goes.
    co_await Seconds(1);
    SetActive(loadingPanel, false);
}

// Leaves the flag and the button alone, so the player can click again.
void MapDownloader::GiveUp(const char* statusId) {
    SetText(statusText, Localized(statusId));
    SetActive(loadingPanel, false);
}

}  // namespace busline
