/*
 * Turns the chosen map and weather into saved settings, then loads the scene that reads them.
 * Choosing a map stores its name and whether it is fetchable. Pressing play fills in missing
 * weather, stops if no map is saved, and otherwise marks the start as coming from the menu before
 * loading.
 */
#include "game/menus/flow/environment_selection_ui.h"

#include "engine/core/scenes.h"
#include "game/shell/boot/game_bootstrap.h"
#include "game/shell/boot/play_request.h"

namespace busline {
namespace {

// Climbs to the root first, giving a path such as "Canvas/Menu/Play".
std::string GetPath(const SceneObject& object) {
    return object.Parent() ? GetPath(*object.Parent()) + "/" + object.Name() : object.Name();
}

}  // namespace

void EnvironmentSelectionUI::LogState(std::string_view notice) const {
    Log::Info("[EnvUI] {} on {}. nextPlayableScene='{}', saved request='{}'", notice, GetPath(Owner()),
              nextPlayableScene, kNextPlayableScene.Get());
}

void EnvironmentSelectionUI::SetNextPlayableScene(const std::string& sceneName) {
    nextPlayableScene = sceneName;
    kNextPlayableScene.Set(sceneName);
    kUseFetchables.SetAndSave(IsFetchableScene(sceneName) ? 1 : 0);
    Log::Info("[EnvUI] Target playable set to: {}, UseFetchables: {}", sceneName, kUseFetchables.Get());
}

bool EnvironmentSelectionUI::IsFetchableScene(std::string_view sceneName) const {
    // The qualified name reaches the free function; unqualified, this method would call itself
    // without end.
    return sceneName == offroadSceneName || sceneName == rozuzoruSceneName || busline::IsFetchableScene(sceneName);
}

std::string EnvironmentSelectionUI::GetFetchableKey(const std::string& sceneName) const {
    if (sceneName == offroadSceneName) return offroadFetchableKey;
    return sceneName == rozuzoruSceneName ? rozuzoruFetchableKey : std::string(ContentKeyOf(sceneName));
}

void EnvironmentSelectionUI::OnPlayNow() const {
    Log::Info("[EnvUI] OnPlayNow() on {}", GetPath(Owner()));
    if (!kEnvironmentMode.Exists()) {
        SelectSunny();
        Log::Info("[EnvUI] ENV_MODE missing → defaulted to Sunny.");
    }
    // Reads the saved request, not the member, so a map saved elsewhere also counts.
    const std::string scene = kNextPlayableScene.Get();
    if (IsBlank(scene)) {
        return Log::Error(
            "[EnvUI] NextPlayableScene is EMPTY. Did MenuManager call SetNextPlayable(...) or "
            "SetNextPlayableScene(...)?");
    }
    // Worked out again from the saved name, so that the flag matches the map even if the two were
    // saved separately.
    kUseFetchables.Set(IsFetchableScene(scene) ? 1 : 0);
    kFromMenuFlow.SetAndSave(1);
    Log::Info("[EnvUI] Play → NextPlayableScene='{}', UseFetchables={}. Loading '{}' (Single)…", scene,
              kUseFetchables.Get(), persistentSceneName);
    // Has to come before the load, so that the flag is already reset when the new scene starts.
    GameBootstrap::ResetBootFlag();
    Scenes::Load(persistentSceneName);
}

}  // namespace busline
