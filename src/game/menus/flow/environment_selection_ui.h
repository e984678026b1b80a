#pragma once

#include "engine/core/core.h"
#include "game/shell/scene_names.h"
#include "game/world/weather/environment_mode.h"

namespace busline {

/// The menu's last step: saves the map and the weather as a play request, and loads the world scene to boot it.
class EnvironmentSelectionUI : public Component {
public:
    std::string persistentSceneName = kWorldScene;
    std::string nextPlayableScene;
    std::string offroadSceneName = kOffroadMap;
    std::string offroadFetchableKey = kOffroadContentKey;
    std::string rozuzoruSceneName = kRozuzoruMap;
    std::string rozuzoruFetchableKey = kRozuzoruContentKey;

    void SetNextPlayableScene(const std::string& sceneName);
    bool IsFetchableScene(std::string_view sceneName) const;
    /// The name itself for a map in the build.
    std::string GetFetchableKey(const std::string& sceneName) const;

    void SelectSunny() const { SaveMode(EnvironmentMode::Sunny); }
    void SelectRainy() const { SaveMode(EnvironmentMode::Rainy); }
    void SelectNight() const { SaveMode(EnvironmentMode::Night); }
    static void SaveMode(EnvironmentMode mode) { kEnvironmentMode.SetAndSave(static_cast<int>(mode)); }

    void OnPlayNow() const;

private:
    void OnCreate() override { LogState("Created"); }
    void OnEnable() override { LogState("Enabled"); }
    void LogState(std::string_view notice) const;
};

}  // namespace busline
