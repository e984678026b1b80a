/*
 * Drives a spot light, a glowing material and a lens flare from one fading intensity. OnStart sets
 * up the parts, all dark; each frame then moves the light's intensity towards its switched value,
 * and the glass and flare take their strength from it. The switches are read from the vehicle, so
 * nothing changes until there is one with lights.
 */
#include "game/bus/equipment/bus_headlight.h"

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

// Indexed by the value of HeadlightType, so the order must match the enum's.
constexpr const char* kTypeNames[] = {"Headlight_LowBeam", "Headlight_HighBeam", "AlwaysOn"};
constexpr float kInnerConeShare = 0.6f;
constexpr float kWidestFlareAngle = 100;
constexpr float kFlareReach = 4.0f / 3;  ///< Seen from this far, nearly head on, it has its set brightness.

}  // namespace

void BusHeadlight::SetColor(Color color) {
    lightColor = color;
    // Before OnStart there is no light to colour; InitializeLight picks up the stored colour then.
    if (lightComponent) lightComponent->color = color;
}

void BusHeadlight::OnStart() {
    InitializeLight();
    if (useLensFlare) InitializeLensFlare();
    if (emissiveRenderer) InitializeEmissive();
}

void BusHeadlight::InitializeLight() {
    if (!Owner().Get<Light>())
        Log::Warning("No Light component found on {}. Created one automatically.", Owner().Name());
    Light& light = Owner().GetOrAdd<Light>();
    light.type = Light::Type::Spot;
    light.color = lightColor;
    // Starts dark, and UpdateLightIntensity fades it in if it should be lit.
    light.intensity = 0;
    light.range = range;
    light.spotAngle = spotAngle;
    // The default spot angle of 45 gives an inner cone of 27 degrees.
    light.innerSpotAngle = kInnerConeShare * spotAngle;
    light.shadows = Shadows::None;
    light.bounceIntensity = 0;
    light.cullingMask = ~excludeLayers;
    if (cookieTexture) light.cookie = cookieTexture;
    light.forcesPerVertex = optimizeForMobile;
    lightComponent = light;
    Log::Info("Bus Headlight initialized: {} - Type: {}", Owner().Name(), kTypeNames[static_cast<int>(lightType)]);
}

void BusHeadlight::InitializeLensFlare() {
    lensFlareComponent = Owner().GetOrAdd<LensFlare>();
    lensFlareComponent->brightness = 0;
    lensFlareComponent->color = lightColor;
    if (!lensFlareComponent->flare)
        Log::Warning("Lens Flare on {} needs a Flare asset assigned in Inspector!", Owner().Name());
}

void BusHeadlight::InitializeEmissive() {
    if (emissiveMaterialIndex < 0 || emissiveMaterialIndex >= emissiveRenderer->SlotCount()) {
        return Log::Warning("Emissive material index {} out of range on {}!", emissiveMaterialIndex, Owner().Name());
    }
    // An empty slot leaves emissiveMaterial unset, and UpdateEmissive then does nothing.
    if (!emissiveRenderer->SharedMaterial(emissiveMaterialIndex)) return;
    Material& own = emissiveRenderer->MaterialInstance(emissiveMaterialIndex);
    if (!shaderKeywordEmissionEnable.empty()) own.keywords.insert(shaderKeywordEmissionEnable);
    emissiveMaterial = emissiveRenderer->SharedMaterial(emissiveMaterialIndex);
}

void BusHeadlight::OnFrame() {
    // ShouldLightBeOn follows these pointers without testing them, so this check must come first.
    // It holds back an AlwaysOn lamp too.
    if (!Car() || !Car()->Lights() || !lightComponent) return;
    // Must run before the other two, which read the intensity it sets.
    UpdateLightIntensity();
    UpdateEmissive();
    UpdateLensFlare();
}

bool BusHeadlight::ShouldLightBeOn() const {
    if (lightType == HeadlightType::AlwaysOn) return true;
    return lightType == HeadlightType::Headlight_LowBeam ? Car()->Lights()->lowBeam : Car()->Lights()->IsHighBeamLit();
}

void BusHeadlight::UpdateLightIntensity() const {
    // Covers a share of the remaining gap each frame. With a smoothness of 0.5 and a frame of 0.01
    // s the share is half: 0, 1, 1.5, 1.75 on the way to 2. Fading out approaches 0 in the same
    // way, which is why IsOn has a threshold rather than testing for 0.
    lightComponent->intensity =
        Lerp(lightComponent->intensity, ShouldLightBeOn() ? intensity : 0, Time::Delta() * smoothness * 100);
    lightComponent->color = lightColor;
}

void BusHeadlight::UpdateEmissive() const {
    if (!emissiveMaterial || !emissiveRenderer || shaderKeywordEmissionColor.empty()) return;
    emissiveMaterial->emissionColor = emissiveColor * lightComponent->intensity;
}

void BusHeadlight::UpdateLensFlare() const {
    const Camera* camera = lensFlareComponent && useLensFlare ? Camera::Main() : nullptr;
    if (!camera) return;
    const Vec3 toCamera = camera->Owner().Position() - Owner().Position();
    const float angle = Angle(Owner().Forward(), toCamera);
    // Weakens with angle and distance: 20 degrees off axis at 4 m gives 0.8 * 1.333 / 4, about
    // 0.27. Exactly head on the share is 1 at any distance.
    const float share = Approximately(angle, 0) ? 1 : (1 - angle / kWidestFlareAngle) * kFlareReach / Length(toCamera);
    // Past 100 degrees the share is negative, and the floor of 0 keeps the flare dark behind the
    // lamp.
    lensFlareComponent->brightness = std::max(share * flareBrightness, 0.0f) * lightComponent->intensity;
    lensFlareComponent->color = lightColor;
}

void BusHeadlight::OnDrawDebug() {
    DebugLines::Ray(Owner().Position(), Owner().Forward() * range, IsOn() ? DebugLines::kYellow : Grey(0.5f));
}

}  // namespace busline
