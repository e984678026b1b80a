/*
 * Restarts the current map by going through the same request and world scene load as a first
 * start. The time scale is reset first, even if no map is then found, and the request must be
 * saved before the load, because the world scene consumes it on loading.
 */
#include "game/shell/boot/restart_level_button.h"

#include "engine/core/scenes.h"
#include "game/shell/boot/play_request.h"

namespace busline {

void RestartLevelButton::OnRestartPressed() {
    if (showDebugLogs) Log::Info("[Restart] Restart pressed.");
    if (Time::Scale() != 1) {
        Time::SetScale(1);
        if (showDebugLogs) Log::Info("[Restart] Time scale set back to 1.");
    }

    const std::string map = GetCurrentPlayableSceneName();
    if (map.empty() || map == persistentSceneName) {
        if (showDebugLogs) {
            Log::Error("[Restart] Couldn't determine playable scene. Active='{}'. Aborting.", Scenes::Active().Name());
        }
        return;
    }
    if (showDebugLogs) Log::Info("[Restart] Reloading '{}' via '{}' (Single).", map, persistentSceneName);
    RequestPlay(map);
    Scenes::Load(persistentSceneName);
}

// The active scene wins unless it is the world scene, then the first other loaded scene, and last
// the saved request.
std::string RestartLevelButton::GetCurrentPlayableSceneName() const {
    if (Scenes::Active().Name() != persistentSceneName) return Scenes::Active().Name();
    for (const Scene* scene : Scenes::All()) {
        if (scene->Name() != persistentSceneName) return scene->Name();
    }
    return IsBlank(kNextPlayableScene.Get()) ? "" : kNextPlayableScene.Get();
}

}  // namespace busline
