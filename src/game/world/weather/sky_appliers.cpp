/*
 * Puts the menu's choice into effect when the scene starts, through DayNight or by setting a sky
 * directly with ShowSky.
 */
#include "game/world/weather/sky_appliers.h"

#include "engine/core/core.h"
#include "game/world/weather/day_night.h"
#include "game/world/weather/sky_lighting.h"

namespace busline {

void ApplyEnvironmentFromMenu::Apply(EnvironmentMode mode) const {
    const bool isNight = mode == EnvironmentMode::Night;
    if (auto* dayNight = FindFirst<DayNight>()) {
        dayNight->isNight = isNight;
        dayNight->ChangeMaterial();
    }
    // This has to follow ChangeMaterial, which would otherwise put DayNight's own night sky, if it
    // has one, over this one.
    if (isNight && nightSkybox) ShowSky(Owner().GetScene(), nightSkybox);
}

void RainySkyboxApplier::ApplyIfRainy() const {
    if ((forceRainy || SavedEnvironmentMode() == EnvironmentMode::Rainy) && rainySkybox) {
        ShowSky(Owner().GetScene(), rainySkybox);
        Log::Info("[SKYBOX] Applied rainy skybox.");
    } else {
        Log::Info("[SKYBOX] Not rainy mode, leaving default skybox.");
    }
}

}  // namespace busline
