/*
 * Starts or stops the rain by the saved mode shortly after the scene starts, or at once through
 * Apply. Rain can come from a spawned template, from listed scene objects or from tagged ones, and
 * StartRain and StopRain try these sources in turn.
 */
#include "game/world/weather/rain_from_menu.h"

#include "engine/core/core.h"
#include "engine/core/scene.h"
#include "game/world/weather/sky_lighting.h"

namespace busline {
namespace {

constexpr float kStartDelay = 0.05f;

void Switch(SceneObject& rain, bool active, std::string_view how) {
    rain.SetActive(active);
    Log::Info("[RAIN] {} {}: {}", active ? "Activated" : "Deactivated", how, rain.Name());
}

}  // namespace

Routine RainFromMenu::ApplySavedMode() {
    co_await NextFrame();
    // At 60 frames a second this is three more frames, so the rainy sky goes up after DayNight's
    // second pass, which comes two frames in and may set a sky itself.
    co_await Seconds(kStartDelay);
    const EnvironmentMode mode = forceRainy ? EnvironmentMode::Rainy : SavedEnvironmentMode();
    Log::Info("[RAIN] Loaded ENV_MODE = {}", NameOf(mode));
    Apply(mode);
}

void RainFromMenu::Apply(EnvironmentMode mode) {
    const bool shouldRain = mode == EnvironmentMode::Rainy;
    Log::Info("[RAIN] Should rain = {}", BoolText(shouldRain));
    shouldRain ? StartRain() : StopRain();
}

void RainFromMenu::StartRain() {
    const bool spawned = Spawn();
    // Spawn has already run, so listed rain is switched on beside the spawned one.
    if (!SwitchListed(true) && !spawned && !SwitchTagged(true)) {
        Log::Warning("[RAIN] No rain spawned/activated. Assign a prefab or scene references.");
    }
    if (!rainySkybox) return;
    ShowSky(Owner().GetScene(), rainySkybox);
    Log::Info("[RAIN] Applied rainy skybox.");
}

void RainFromMenu::StopRain() {
    if (spawnedInstance) {
        // Clearing the reference lets a later StartRain spawn again.
        Destroy(std::exchange(spawnedInstance, nullptr));
        Log::Info("[RAIN] Destroyed spawned rain.");
    }
    SwitchListed(false);
    SwitchTagged(false);
}

bool RainFromMenu::Spawn() {
    if (!rainPrefab || spawnedInstance) return false;
    const Pose pose = spawnPoint ? spawnPoint->WorldPose() : Pose{};
    spawnedInstance =
        rainParent ? Instantiate(rainPrefab, pose, rainParent) : Owner().GetScene().Create(rainPrefab, pose);
    Log::Info("[RAIN] Spawned rain prefab at {}", pose.position);
    return true;
}

bool RainFromMenu::SwitchListed(bool active) const {
    bool any = false;
    for (SceneObject* rain : rainRootsInScene) {
        // Empty entries do not count, so a list of nothing but these still lets StartRain turn to
        // the tag.
        if (!rain) continue;
        Switch(*rain, active, "scene rain");
        any = true;
    }
    return any;
}

bool RainFromMenu::SwitchTagged(bool active) const {
    if (rainTag.empty()) return false;
    // Rain to be switched on may be inactive and has to be included in the search; for switching
    // off, the active ones are enough.
    const std::vector<SceneObject*> tagged = FindAllWithTag(rainTag, active ? Inactive::Include : Inactive::Skip);
    for (SceneObject* rain : tagged) Switch(*rain, active, "by tag");
    return !tagged.empty();
}

}  // namespace busline
