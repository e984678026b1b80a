/*
 * Takes a play request from the saved settings and turns it into a loaded, active map behind a
 * loading panel. OnCreate either declines or starts Boot, which unloads the scenes other than the
 * world scene, deletes the request and loads the map additively, through Content or through
 * Scenes. Both loaders share MakeActive and Finish, and their failures end in Fail. The hasBooted
 * flag stops a second boot until ResetBootFlag clears it, and it stays set after a failed one.
 */
#include "game/shell/boot/game_bootstrap.h"

#include "engine/content/content.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/boot/scene_binding_events.h"
#include "game/shell/levels/level_switch.h"
#include "game/shell/localization.h"
#include "game/shell/material_shader_refresh.h"

namespace busline {
namespace {

/// The stretch of the bar that the map's own load fills.
constexpr float kLoadBegins = 0.35f;
// Below 0.35 lies the clean-up, above 0.85 the activation and the finishing steps.
constexpr float kLoadEnds = 0.85f;

constexpr float kActivationPause = 0.3f;
constexpr float kReadyShownFor = 0.5f;
constexpr float kErrorShownFor = 1;

void LogState() {
    Log::Info("[GameBootstrap] FromMenuFlow: {}", kFromMenuFlow.Get());
    Log::Info("[GameBootstrap] UseFetchables: {}", kUseFetchables.Get());
    Log::Info("[GameBootstrap] NextPlayableScene: {}", kNextPlayableScene.GetOr("<empty>"));
    Log::Info("[GameBootstrap] Active scene: {}", Scenes::Active().Name());
    for (int index = 0; const Scene* scene : Scenes::All()) Log::Info("  [{}] {}", index++, scene->Name());
}

/// The statuses are written in English and shown in the player's language.
std::string InPlayersLanguage(std::string_view status) {
    // The texts must match those given to UpdateLoadingUI and Fail letter for letter. A status
    // reworded in one place only is no longer translated.
    static constexpr std::pair<std::string_view, const char*> kStatuses[] = {
        {"Cleaning up scenes...", "BOOT_CLEANING_UP"},
        {"Initializing persistent scene...", "BOOT_INITIALIZING"},
        {"Persistent scene ready", "BOOT_PERSISTENT_READY"},
        {"Fixing materials...", "BOOT_FIXING_MATERIALS"},
        {"Finalizing...", "BOOT_FINALIZING"},
        {"Preparing scene...", "BOOT_PREPARING"},
        {"Activating scene...", "BOOT_ACTIVATING"},
        {"Setting up environment...", "BOOT_SETTING_UP"},
        {"Ready!", "BOOT_READY"},
        {"Error: No scene to load", "BOOT_NO_SCENE"},
        {"Error: Invalid scene", "BOOT_INVALID_SCENE"},
        {"Error loading scene", "BOOT_LOAD_FAILED"},
        {"Error activating scene", "BOOT_ACTIVATION_FAILED"}};
    const auto* found = std::ranges::find(kStatuses, status, &std::pair<std::string_view, const char*>::first);
    // Text without an entry passes through unchanged. LoadingStatus counts on this, since its
    // result is already translated.
    return found == std::end(kStatuses) ? std::string(status) : LocalizedOr(found->second, status);
}

/// The map as the menu's cards call it, not by the name of its scene.
std::string LoadingStatus(std::string_view sceneName) {
    const PlayableMap* map = FindPlayableMap(sceneName);
    const std::string name = map ? Localized(map->title) : std::string(sceneName);
    // The pattern is known only at run time, hence fmt::runtime. A translation may move {0}, but a
    // malformed pattern makes fmt throw.
    return fmt::format(fmt::runtime(LocalizedOr("BOOT_LOADING", "Loading {0}...")), name);
}

}  // namespace

void GameBootstrap::OnCreate() {
    Log::Info("[GameBootstrap] ==================== AWAKE ====================");
    Log::Info("[GameBootstrap] hasBooted: {}", BoolText(*hasBooted));
    LogState();
    const bool isFromMenu = kFromMenuFlow.Get() == 1;
    const bool hasTarget = !IsBlank(kNextPlayableScene.Get());
    const bool shouldBoot = isFromMenu && hasTarget && !*hasBooted;
    Log::Info("[GameBootstrap] Should boot: {}", BoolText(shouldBoot));
    if (!shouldBoot) return DeclineBoot(isFromMenu, hasTarget);

    *hasBooted = true;
    // Shown before the routine starts, so the game canvas is already off while scenes come and go.
    ShowLoadingPanel(true);
    Start(Boot(kUseFetchables.Get() == 1));
}

void GameBootstrap::DeclineBoot(bool isFromMenu, bool hasTarget) {
    Log::Info("[GameBootstrap] Not booting. Reasons:");
    if (!isFromMenu) Log::Info("  - Not coming from menu (FromMenuFlow not set)");
    if (!hasTarget) Log::Info("  - No target scene set");
    if (*hasBooted) Log::Info("  - Already booted once");

    // Without a boot the panel stays up only if the camera wait is due. Otherwise this call hides
    // it and enables the canvas.
    ShowLoadingPanel(IsCameraWaitDue());
    if (IsCameraWaitDue()) Start(WaitForCameraHeight());
    // A menu flag without a target cannot lead to a boot, so it is cleared. A request that has a
    // target is left as it is here.
    if (isFromMenu && !hasTarget) {
        Log::Info("[GameBootstrap] Cleaning up stale FromMenuFlow flag.");
        CleanupPrefs();
    }
}

Routine GameBootstrap::Boot(bool useFetchables) {
    Log::Info("[GameBootstrap] ============== BOOT SEQUENCE START ==============");
    // Copied, because CleanupPrefs deletes the key before the load uses the name.
    const std::string sceneName = kNextPlayableScene.Get();
    UpdateLoadingUI(0.05f, "Cleaning up scenes...");
    co_await UnloadAllExceptPersistent();

    if (IsBlank(sceneName)) {
        Log::Error("[GameBootstrap] NextPlayableScene is empty! Aborting boot.");
        co_return co_await Fail("Error: No scene to load");
    }
    // The world scene stays loaded throughout, so it cannot also be the map to add. The request is
    // deleted, or the same name would be found again.
    if (sceneName == kWorldScene) {
        Log::Warning("[GameBootstrap] NextPlayableScene is 'Map 1' (persistent). This is invalid.");
        CleanupPrefs();
        co_return co_await Fail("Error: Invalid scene");
    }

    UpdateLoadingUI(0.1f, "Initializing persistent scene...");
    if (delayBeforeLoadingPlayable > 0) co_await Seconds(delayBeforeLoadingPlayable);
    UpdateLoadingUI(0.3f, "Persistent scene ready");
    CleanupPrefs();  // Before the load, so that a map that fails is not tried again.
    Log::Info("[GameBootstrap] Phase 2: Loading '{}' additively...", sceneName);
    UpdateLoadingUI(kLoadBegins, LoadingStatus(sceneName));
    co_await (useFetchables ? LoadSceneViaFetchables(sceneName) : LoadSceneViaSceneManager(sceneName));
}

Routine GameBootstrap::UnloadAllExceptPersistent() {
    int unloaded = 0;
    for (const Ref<Scene>& scene : LoadedScenesLastFirst()) {
        // Each unload is awaited, so a scene further down the list may be gone by its turn, and
        // its Ref is then empty.
        if (!scene) continue;
        // Copied, as the log still needs the name once the scene is unloaded.
        const std::string name = scene->Name();
        if (name == kWorldScene) {
            Log::Info("[GameBootstrap] Keeping persistent scene: {}", name);
            continue;
        }
        Log::Info("[GameBootstrap] Unloading: {}", name);
        co_await Scenes::Unload(*scene);
        ++unloaded;
        Log::Info("[GameBootstrap] Successfully unloaded: {}", name);
    }
    Log::Info("[GameBootstrap] Cleanup complete. Unloaded {} scene(s).", unloaded);
    co_await NextFrame();
}

Routine GameBootstrap::LoadSceneViaFetchables(std::string sceneName) {
    const Operation<Ref<Scene>> load = Content::LoadScene(GetFetchableKey(sceneName));
    while (!load.IsDone()) {
        // Maps the load's 0 to 1 onto its stretch of the bar: half done gives 0.35 + 0.5 × 0.5 =
        // 0.6.
        UpdateLoadingUI(Lerp(kLoadBegins, kLoadEnds, load.Progress()), LoadingStatus(sceneName));
        co_await NextFrame();
    }
    if (!load.Succeeded()) {
        Log::Error("[GameBootstrap] Failed to load '{}' via Fetchables!", sceneName);
        if (!load.Error().empty()) Log::Error("[GameBootstrap] {}", load.Error());
        co_return co_await Fail("Error loading scene");
    }
    const Ref<Scene>& level = load.Result();
    // A load that succeeded may still give no scene, which is reported as a failed activation.
    if (!level) {
        Log::Error("[GameBootstrap] Failed to activate '{}'.", sceneName);
        co_return co_await Fail("Error activating scene");
    }

    co_await MakeActive(level, kLoadEnds);
    // Only this path refreshes the shaders. The status goes up first, so that it is on show during
    // the wait.
    if (autoFixShadersAfterLoad) {
        UpdateLoadingUI(0.9f, "Fixing materials...");
        co_await Seconds(shaderRefreshDelay);
        RefreshAllMaterialShaders();
    }
    UpdateLoadingUI(0.95f, "Finalizing...");
    co_await Finish(level);
}

void GameBootstrap::RefreshAllMaterialShaders() {
    RefreshShaders({.logName = "GameBootstrap", .nullShadersText = "null shaders", .includesTerrains = true});
}

Routine GameBootstrap::LoadSceneViaSceneManager(std::string sceneName) {
    const std::optional<SceneLoad> load = Scenes::LoadAsync(sceneName, LoadMode::Additive);
    if (!load) {
        Log::Error("[GameBootstrap] Failed to start loading '{}'. Check Build Settings!", sceneName);
        co_return co_await Fail("Error loading scene");
    }
    // Holds the map back, so that the loop below waits for the load to be ready, not done. The map
    // goes live only after the pause.
    load->AllowActivation(false);
    while (load->Progress() < SceneLoad::kReady) {
        // While activation is held the progress is measured against kReady, so half of kReady
        // shows as 0.6.
        UpdateLoadingUI(Lerp(kLoadBegins, kLoadEnds, load->Progress() / SceneLoad::kReady), LoadingStatus(sceneName));
        co_await NextFrame();
    }

    Log::Info("[GameBootstrap] '{}' loaded. Preparing activation...", sceneName);
    UpdateLoadingUI(kLoadEnds, "Preparing scene...");
    co_await Seconds(kActivationPause);
    load->AllowActivation(true);
    while (!load->IsDone()) {
        // Goes on from 0.85 without a jump: what the load gains beyond kReady is added as it is,
        // so a gain of 0.05 shows as 0.9.
        UpdateLoadingUI(kLoadEnds + load->Progress() - SceneLoad::kReady, "Activating scene...");
        co_await NextFrame();
    }

    const Ref<Scene> level = load->Result();
    if (!level) {
        Log::Error("[GameBootstrap] Failed to load/activate '{}'.", sceneName);
        co_return co_await Fail("Error activating scene");
    }
    co_await MakeActive(level, 0.95f);
    co_await Finish(level);
}

// `progress` is the caller's place on the bar: 0.85 where the shader steps may follow, 0.95 where
// only Finish is left.
Routine GameBootstrap::MakeActive(Ref<Scene> level, float progress) {
    UpdateLoadingUI(progress, "Setting up environment...");
    Scenes::SetActive(*level);
    // The map is active for a frame before the shaders are refreshed or the listeners are told.
    co_await NextFrame();
    Log::Info("[GameBootstrap] '{}' is now active scene.", level->Name());
}

Routine GameBootstrap::Finish(Ref<Scene> level) {
    // The listeners are told once the map is the active scene, while the panel is still up.
    SceneBindingEvents::RaiseLevelLoaded(*level);
    UpdateLoadingUI(1, "Ready!");
    co_await Seconds(kReadyShownFor);
    Log::Info("[GameBootstrap] ============== BOOT SEQUENCE COMPLETE ==============");
    HideLoadingUI();
}

// The bar is filled on failure too, and the error can be read for a second. The panel is then
// dealt with as after a success.
Routine GameBootstrap::Fail(std::string status) {
    UpdateLoadingUI(1, status);
    co_await Seconds(kErrorShownFor);
    HideLoadingUI();
}

void GameBootstrap::UpdateLoadingUI(float progress, std::string_view status) {
    SetValue(loadingBar, progress);
    SetText(loadingText, InPlayersLanguage(status));
    SetText(percentageText, PercentText(progress));
}

void GameBootstrap::HideLoadingUI() {
    // When the camera wait is due the panel is left up, and WaitForCameraHeight takes over.
    if (!IsCameraWaitDue()) return ShowLoadingPanel(false);
    Log::Info("[GameBootstrap] First time user detected. Starting camera height check...");
    Start(WaitForCameraHeight());
}

void GameBootstrap::ShowLoadingPanel(bool show) {
    SetActive(loadingPanel, show);
    // Panel and canvas switch in opposite directions. The qualified name picks the namespace's
    // function, not a member called SetEnabled.
    busline::SetEnabled(gameCanvas, !show);
    if (loadingPanel) Log::Info("[GameBootstrap] Loading panel {}.", show ? "activated" : "hidden");
    if (gameCanvas) Log::Info("[GameBootstrap] Game canvas {}.", show ? "disabled for loading" : "enabled");
}

std::string GameBootstrap::GetFetchableKey(const std::string& sceneName) const {
    // Two maps have keys held by this component; any other takes the key that ContentKeyOf gives.
    if (sceneName == offroadSceneName) return offroadFetchableKey;
    return sceneName == rozuzoruSceneName ? rozuzoruFetchableKey : std::string(ContentKeyOf(sceneName));
}

void GameBootstrap::ResetBootFlag() {
    *hasBooted = false;
    Log::Info("[GameBootstrap] Boot flag reset. Ready for new game session.");
}

// Deletes the whole request and saves at once, so that no part of a used one is left for the next
// OnCreate.
void GameBootstrap::CleanupPrefs() {
    kNextPlayableScene.Delete();
    kFromMenuFlow.Delete();
    kUseFetchables.Delete();
    SavedSettings::Save();
    Log::Info("[GameBootstrap] Play request cleaned up.");
}

void GameBootstrap::PrintCurrentState() {
    Log::Info("========== GameBootstrap State ==========");
    Log::Info("[GameBootstrap] hasBooted: {}", BoolText(*hasBooted));
    LogState();
    Log::Info("========================================");
}

}  // namespace busline
