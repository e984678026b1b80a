#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace busline {

/// A sky with the air and the light that go with it.
struct SkyLook {
    RenderSettings settings;
    Color sunColor;
    float sunIntensity = 0;
    bool isWet = false;

    void Apply(Scene& scene, Light* sun) const;
};

/// Lights its scene to suit whichever sky is up. `DayNight` alone would leave grey fog under a blue sky, and full
/// sunshine in the rain.
class SkyLighting : public Component {
public:
    std::vector<SkyLook> looks;
    Ref<Light> sun;
    std::vector<MaterialPtr> wetMaterials;  ///< Darker and glossy under a wet sky.
    float wetShade = 0.58f;
    float wetGloss = 0.75f;

    /// Nothing changes under a sky that has no look.
    void Refresh();

private:
    void OnLateFrame() override;
    void OnDestroy() override { SetWet(false); }
    const SkyLook* CurrentLook() const;
    void SetWet(bool wet);

    const SkyLook* applied = nullptr;
    std::vector<Material> dryMaterials;  ///< Only while they are wet.
};

/// Puts up a sky, and has the scene lit by it.
void ShowSky(Scene& scene, MaterialPtr sky);

}  // namespace busline
