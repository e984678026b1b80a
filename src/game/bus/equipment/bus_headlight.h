#pragma once

#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// A beam, with its glowing glass and its glare, that follows the vehicle's light switches.
class BusHeadlight : public VehicleAddOn {
public:
    enum class HeadlightType { Headlight_LowBeam, Headlight_HighBeam, AlwaysOn };

    HeadlightType lightType = HeadlightType::Headlight_HighBeam;
    float intensity = 2;
    float smoothness = 0.5f;  ///< The higher, the sooner it is at full strength.
    float range = 60;
    float spotAngle = 45;
    Color lightColor{1, 0.95f, 0.8f};
    LayerMask excludeLayers;
    TexturePtr cookieTexture;

    Ref<MeshRenderer> emissiveRenderer;
    int emissiveMaterialIndex = 0;
    Color emissiveColor = kWhite;
    std::string shaderKeywordEmissionEnable = kEmissionKeyword;
    std::string shaderKeywordEmissionColor = "_EmissionColor";  ///< Empty leaves the glass alone.

    bool useLensFlare = true;
    float flareBrightness = 1.5f;
    bool optimizeForMobile = true;

    void SetIntensity(float value) { intensity = Clamp(value, 0.1f, 10); }
    void SetColor(Color color);
    bool IsOn() const { return lightComponent && lightComponent->intensity > 0.01f; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDrawDebug() override;
    void InitializeLight();
    void InitializeLensFlare();
    void InitializeEmissive();
    bool ShouldLightBeOn() const;
    void UpdateLightIntensity() const;
    void UpdateEmissive() const;
    void UpdateLensFlare() const;

    Ref<Light> lightComponent;
    Ref<LensFlare> lensFlareComponent;
    MaterialPtr emissiveMaterial;
};

}  // namespace busline
