#include "scenes/world/city_profile.h"

#include "game/shell/scene_names.h"
#include "game/world/city_ultra_low_spec.h"

namespace busline {

void AddCityProfile(Scene& scene) {
    if (FindFirst<CityUltraLowSpecBuiltinBI>()) return;
    auto& profile = scene.Create("CityProfile").Add<CityUltraLowSpecBuiltinBI>();
    profile.cityNameKeywords.clear();
    for (const PlayableMap& map : kPlayableMaps) {
        if (map.isTown) profile.cityNameKeywords.emplace_back(map.scene);
    }
    profile.cityFarClip = 240;
    profile.layerCullDistances[static_cast<size_t>(Layer::People)] = 110;
    profile.disableVSync = false;

    // What sets the quality levels apart stays: shadows, where a level has a map for them, and the edge filter.
    profile.disableAllShadows = false;
    profile.cityShadowDistance = 42;
    profile.cityPixelLightCount = 4;
    profile.disablePostProcessing = false;

    // Signs must stay legible and lit, and the rain dense.
    profile.cityMasterTextureLimit = 0;
    profile.nameKeywords = {};
    profile.maxParticles = 2000;
    profile.maxBurstCount = 60;
}

}  // namespace busline
