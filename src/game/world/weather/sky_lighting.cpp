/*
 * Finds the look whose skybox is the one now showing and applies its air, sun and wetness. ShowSky
 * refreshes at once; OnLateFrame catches skies changed elsewhere.
 */
#include "game/world/weather/sky_lighting.h"

#include "engine/core/find.h"

namespace busline {

void SkyLook::Apply(Scene& scene, Light* sun) const {
    RenderSettings::Of(scene) = settings;
    if (!sun) return;
    sun->color = sunColor;
    sun->intensity = sunIntensity;
}

void SkyLighting::Refresh() {
    applied = CurrentLook();
    if (!applied) return;
    applied->Apply(Owner().GetScene(), sun);
    SetWet(applied->isWet);
}

void SkyLighting::OnLateFrame() {
    const SkyLook* look = CurrentLook();
    if (!look) return;
    // The fog colour gives away an outside change to the air under the same sky, such as
    // DayNight's.
    if (look != applied || RenderSettings::Of(Owner().GetScene()).fogColor != look->settings.fogColor) Refresh();
}

const SkyLook* SkyLighting::CurrentLook() const {
    const MaterialPtr& sky = RenderSettings::Of(Owner().GetScene()).skybox;
    const auto found = std::ranges::find_if(looks, [&](const SkyLook& look) { return look.settings.skybox == sky; });
    return found == looks.end() ? nullptr : &*found;
}

void SkyLighting::SetWet(bool wet) {
    // Restoring first keeps a second wet refresh from shading materials already darkened. Copies
    // match wetMaterials by index, so that list must keep its order while wet.
    for (size_t i = 0; i < dryMaterials.size(); ++i) *wetMaterials[i] = dryMaterials[i];
    dryMaterials.clear();
    if (!wet) return;
    for (const MaterialPtr& material : wetMaterials) {
        dryMaterials.push_back(*material);
        material->color = material->color.Shaded(wetShade);
        material->gloss = wetGloss;
    }
}

void ShowSky(Scene& scene, MaterialPtr sky) {
    RenderSettings::Of(scene).skybox = std::move(sky);
    for (SkyLighting* lighting : FindAll<SkyLighting>()) lighting->Refresh();
}

}  // namespace busline
