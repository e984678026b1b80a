/*
 * Waits for a connection, then loads the menu or, on a first run, the world scene, with activation
 * held back while the bar fills. The bar follows time, not load progress; the switch needs the
 * fill time to be over, the load to be ready and a connection.
 */
#include "game/shell/startup/loading_manager.h"

#include "engine/core/scenes.h"
#include "game/menus/onboarding/first_run.h"
#include "game/playerdata/links/network_checker.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/boot/game_bootstrap.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

constexpr float kConnectionPollInterval = 0.5f;

bool IsOffline() { return NetworkChecker::Instance() && !NetworkChecker::Instance()->IsConnected(); }

}  // namespace

Routine LoadingManager::WaitForConnectivityThenLoad() {
    // IsOffline counts a missing checker as online, so the checker must exist before it is asked.
    co_await Until([] { return NetworkChecker::Instance() != nullptr; });
    while (IsOffline()) co_await RealSeconds(kConnectionPollInterval);
    co_await LoadMenuSceneAsync();
}

std::string LoadingManager::DetermineSceneToLoad() const {
    Log::Info("==================== LOADINGMANAGER DECISION POINT ====================");
    Log::Info("[LoadingManager] FristTimeUser = {}", kFirstRunDone.Get());
    if (kFirstRunDone.Get() != 0) {
        Log::Info("[LoadingManager] RETURNING: Menu2");
        return menuSceneName;
    }
    // The first-run choice also writes saved values and resets the boot flag, so calling this has
    // effects despite the const.
    kNextPlayableScene.Set(kCityMap);
    kShowPanelInMenu.Set(1);
    kFromMenuFlow.SetAndSave(1);
    Log::Info("[LoadingManager] FromMenuFlow flag set for first-time user.");
    Log::Info("[LoadingManager] RETURNING: Map 1");
    GameBootstrap::ResetBootFlag();
    Log::Info("[LoadingManager] Reset GameBootstrap boot flag.");
    return kWorldScene;
}

Routine LoadingManager::LoadMenuSceneAsync() {
    const std::string scene = DetermineSceneToLoad();
    Log::Info("🎮🎮🎮 [LoadingManager] Loading scene: '{}'", scene);
    const std::optional<SceneLoad> load = Scenes::LoadAsync(scene);
    if (!load) co_return ShowFailure(fmt::format("'{}' is not in the build", scene));
    load->AllowActivation(false);

    for (float elapsed = 0; elapsed < fakeFillDuration;) {
        elapsed += Time::RealDelta();
        // Time runs on while offline and only the bar stands still. With a duration of 2, being
        // offline from 0.5 s to 1 s holds it at about 0.25, and then it jumps to about 0.5.
        if (!IsOffline()) SetFill01(elapsed / fakeFillDuration);
        co_await NextFrame();
    }
    co_await Until([load] { return !IsOffline() && load->Progress() >= SceneLoad::kReady; });
    load->AllowActivation(true);
    co_await *load;
    if (!load->Succeeded()) ShowFailure(load->Error());
}

void LoadingManager::ShowFailure(std::string_view reason) const {
    Log::Error("[LoadingManager] The scene could not be loaded: {}", reason);
    SetText(failureText, Localized("LOADING_FAILED"));
}

void LoadingManager::SetFill01(float t01) {
    // Clamped because the last frame can overshoot the duration.
    if (fillImage) fillImage->fillAmount = Clamp01(t01);
}

void LoadMenu2::LoadMenuScene() { Scenes::Load(kMenuScene); }

}  // namespace busline
