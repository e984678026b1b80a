#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/weather/environment_mode.h"

namespace busline {

/// Everything under an object with this tag changes its materials at night.
inline constexpr const char* kBuildingTag = "Building";
/// On and under an object whose name starts so, meshes show only at night; under it, lights are street lights.
inline constexpr const char* kLampGlowPrefix = "_LightV";
inline constexpr const char* kStreetLightName = "_Spot_Light";

/// Gives its scene the day or the night look: sky, air, sun or moon, lit windows and street lamps.
class DayNight : public Component {
public:
    std::vector<MaterialPtr> materialDay;
    std::vector<MaterialPtr> materialNight;  ///< Index for index with `materialDay`.
    MaterialPtr skyBoxDay;
    MaterialPtr skyBoxNight;
    Ref<Light> directionalLight;

    bool isNight = false;
    bool isMoonLight = false;  ///< The directional light stays on at night.
    bool isSpotLights = false;
    bool autoEnableSpotsAtNight = true;

    float intenseMoonLight = 0.2f;  ///< Both in hundredths.
    float intenseSunLight = 1;
    Color skyColorDay{0.74f, 0.62f, 0.6f};
    Color equatorColorDay = Grey(0.74f);
    Color skyColorNight{0.78f, 0.72f, 0.72f};
    Color equatorColorNight = Grey(0.16f);
    Color sunLightColor = kWhite;
    Color moonLightColor = kWhite;

    /// Applies `isNight` and `isSpotLights`. It searches the whole scene.
    void ChangeMaterial();
    void ToggleDayNight();
    /// The materials and lamps of scenery that has arrived since.
    void ApplyTo(SceneObject& root) const;

private:
    void OnEnable() override;
    void OnStart() override;
    Routine ApplySavedModeAgain();
    void SetNight(bool night);

    void SetSkyAndAir() const;
    void SwapMaterials(SceneObject& building) const;
    void SwitchLamp(const SceneObject& object) const;
};

/// On the root of scenery that is loaded later than its map, so that it arrives in the same time of day.
class DayNightFollower : public Component {
    void OnStart() override;
};

}  // namespace busline
