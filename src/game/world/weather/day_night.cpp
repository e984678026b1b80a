/*
 * Switches a scene between its day and night look. SetNight settles the flags and ChangeMaterial
 * carries them out: sky and air first, then building materials, the directional light and the
 * lamps. The saved mode is applied in OnStart and, if one was saved, again two frames after
 * enabling. ApplyTo gives later scenery the same materials and lamps without touching the sky.
 */
#include "game/world/weather/day_night.h"

#include "engine/core/core.h"
#include "engine/render/render_settings.h"

namespace busline {
namespace {

constexpr Color kGroundByDay = Grey(0.4f);
constexpr Color kGroundAtNight = Grey(0.07f);
constexpr Color kFogByDay = Grey(0.5f);
constexpr Color kFogAtNight = Grey(80.0f / 255);

// Climbs the parents, so an object counts at any depth below a matching name. The null above the
// root ends the climb.
bool IsLampGlow(const SceneObject* object) {
    return object && (StartsWithIgnoreCase(object->Name(), kLampGlowPrefix) || IsLampGlow(object->Parent()));
}

bool IsStreetLight(const SceneObject& object) {
    // The climb starts at the parent: a light on the prefixed object itself counts only if its own
    // name contains kStreetLightName.
    return ContainsIgnoreCase(object.Name(), kStreetLightName) || IsLampGlow(object.Parent());
}

std::string NamesOf(const std::vector<SceneObject*>& objects) {
    std::string names;
    for (const SceneObject* object : objects) names += (names.empty() ? "" : ", ") + object->Name();
    return names;
}

}  // namespace

void DayNight::OnEnable() { Start(ApplySavedModeAgain()); }

void DayNight::OnStart() {
    if (kEnvironmentMode.Exists()) {
        Log::Info("[DayNight] Applying saved environment mode: {}", NameOf(SavedEnvironmentMode()));
    } else {
        Log::Info("[DayNight] No saved environment mode found, using default (Day)");
    }
    SetNight(SavedEnvironmentMode() == EnvironmentMode::Night);
}

Routine DayNight::ApplySavedModeAgain() {
    // Two frames on, the look goes over any fog and ambient light that other components have set
    // meanwhile.
    co_await NextFrame();
    co_await NextFrame();
    if (!kEnvironmentMode.Exists()) {
        Log::Warning("[DayNight] No saved environment mode found.");
        co_return;
    }
    Log::Info("[DayNight] Found saved mode: {}. Applying now...", NameOf(SavedEnvironmentMode()));
    SetNight(SavedEnvironmentMode() == EnvironmentMode::Night);
    Log::Info("[DayNight] Environment applied! isNight={}, isSpotLights={}", BoolText(isNight), BoolText(isSpotLights));
}

void DayNight::ToggleDayNight() { SetNight(!isNight); }

void DayNight::SetNight(bool night) {
    isNight = night;
    // Day clears the flag, so spots switched on by hand do not outlast it: the next night has them
    // only if autoEnableSpotsAtNight is set.
    isSpotLights = night && (isSpotLights || autoEnableSpotsAtNight);
    ChangeMaterial();
}

void DayNight::ChangeMaterial() {
    SetSkyAndAir();

    // Far chunks of a town are switched off, and must look right when they come back.
    const std::vector<SceneObject*> buildings = FindAllWithTag(kBuildingTag, Inactive::Include);
    Log::Info("buildings -  {}", NamesOf(buildings));
    if (buildings.empty()) return;
    for (SceneObject* building : buildings) SwapMaterials(*building);

    if (directionalLight) {
        directionalLight->SetEnabled(!isNight || isMoonLight);
        // With the defaults this gives 1 / 100 = 0.01 by day and 0.2 / 100 = 0.002 at night.
        directionalLight->intensity = (isNight ? intenseMoonLight : intenseSunLight) / 100;
    }
    for (const SceneObject* object : AllObjects(Inactive::Include)) SwitchLamp(*object);
}

void DayNight::ApplyTo(SceneObject& root) const {
    for (SceneObject* object : root.Subtree()) {
        if (object->HasTag(kBuildingTag)) SwapMaterials(*object);
        SwitchLamp(*object);
    }
}

void DayNight::SetSkyAndAir() const {
    RenderSettings& settings = RenderSettings::Of(Owner().GetScene());
    // Without a sky for this time of day, the current one stays up.
    if (const MaterialPtr& sky = isNight ? skyBoxNight : skyBoxDay) settings.skybox = sky;
    settings.fog = true;
    settings.fogColor = isNight ? kFogAtNight : kFogByDay;
    settings.ambientSky = isNight ? skyColorNight : skyColorDay;
    settings.ambientEquator = isNight ? equatorColorNight : equatorColorDay;
    settings.ambientGround = isNight ? kGroundAtNight : kGroundByDay;
    if (directionalLight) directionalLight->color = isNight ? moonLightColor : sunLightColor;
}

void DayNight::SwapMaterials(SceneObject& building) const {
    const std::vector<MaterialPtr>& from = isNight ? materialDay : materialNight;
    const std::vector<MaterialPtr>& to = isNight ? materialNight : materialDay;
    for (MeshRenderer* renderer : building.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            // Entries without a partner in the other list are ignored. A slot already in the
            // wanted look matches nothing in `from`, so repeated runs change nothing as long as
            // the lists share no material.
            for (size_t k = 0; k < std::min(from.size(), to.size()); ++k) {
                if (renderer->SharedMaterial(slot) == from[k]) renderer->SetSharedMaterial(slot, to[k]);
            }
        }
    }
}

void DayNight::SwitchLamp(const SceneObject& object) const {
    // Glow meshes follow the night alone, while lights also need isSpotLights, so lamps can glow
    // without lighting the street.
    if (auto* glow = object.Get<MeshRenderer>(); glow && IsLampGlow(&object)) glow->SetEnabled(isNight);
    if (auto* light = object.Get<Light>(); light && IsStreetLight(object)) light->SetEnabled(isNight && isSpotLights);
}

void DayNightFollower::OnStart() {
    if (const auto* dayNight = FindFirst<DayNight>()) dayNight->ApplyTo(Owner());
}

}  // namespace busline
