#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "game/world/weather/environment_mode.h"

namespace busline {

inline constexpr const char* kRainTag = "Rain";

/// Turns the rain and its sky on or off by the menu's choice, just after `DayNight` has had its say.
class RainFromMenu : public Component {
public:
    using EnvironmentMode = busline::EnvironmentMode;

    /// All optional. Tagged objects are turned to only when there is neither a template nor a listed one.
    ObjectTemplate rainPrefab;
    Ref<SceneObject> rainParent;
    Ref<SceneObject> spawnPoint;
    std::vector<Ref<SceneObject>> rainRootsInScene;
    std::string rainTag = kRainTag;
    MaterialPtr rainySkybox;
    bool forceRainy = false;

    void Apply(EnvironmentMode mode);
    void CM_ForceRainyNow() { Apply(EnvironmentMode::Rainy); }
    void CM_ForceSunnyNow() { Apply(EnvironmentMode::Sunny); }
    void CM_ForceNightNow() { Apply(EnvironmentMode::Night); }

private:
    void OnStart() override { Start(ApplySavedMode()); }
    Routine ApplySavedMode();
    void StartRain();
    void StopRain();
    /// Each says whether it had anything to do.
    bool Spawn();
    bool SwitchListed(bool active) const;
    bool SwitchTagged(bool active) const;

    Ref<SceneObject> spawnedInstance;
};

}  // namespace busline
