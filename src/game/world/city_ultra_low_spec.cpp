/*
 * Trades looks for speed while a city scene is loaded and puts the saved quality settings back
 * after it. Scene events lead to an evaluation that waits for a camera and compares the city's
 * presence with the last known state. Entering saves the originals and applies everything, staying
 * only refreshes the camera and frame rate, and leaving restores.
 */
#include "game/world/city_ultra_low_spec.h"

#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"

namespace busline {
namespace {

constexpr int kMostCascades = 4;
constexpr int kMostPixelLights = 4;

}  // namespace

void CityUltraLowSpecBuiltinBI::OnEnable() {
    Scenes::Loaded.Add(this, &CityUltraLowSpecBuiltinBI::EvaluateAndApply);
    Scenes::ActiveChanged.Add(this, &CityUltraLowSpecBuiltinBI::EvaluateAndApply);
    // Scenes that were loaded before the subscription raise no event for it, so the first
    // evaluation is made by hand.
    EvaluateAndApply();
}

void CityUltraLowSpecBuiltinBI::OnDisable() {
    Scenes::Loaded.Remove(this);
    Scenes::ActiveChanged.Remove(this);
}

Routine CityUltraLowSpecBuiltinBI::WaitForCameraThenApply() {
    // Counts real time, so a paused game does not stretch the wait. The camera may still be
    // missing after the timeout, hence the null checks further on.
    co_await KeepTrying([this] { return GetMainCamera() != nullptr; },
                        {.timeout = cameraWaitTimeout, .realTime = true});

    // Stores the new state and yields the old one in a single step; the pair tells entering,
    // staying and leaving apart.
    const bool wasActive = std::exchange(cityActive, IsCityLoaded());
    if (cityActive) {
        wasActive ? RefreshCityCameraAndFps() : ApplyCity();
    } else if (wasActive) {
        RestoreNonCity();
    }
}

bool CityUltraLowSpecBuiltinBI::IsCityLoaded() const {
    const auto isCity = [&](const Scene* scene) { return ContainsAnyIgnoreCase(scene->Name(), cityNameKeywords); };
    const auto isMarker = [&](const SceneObject* object) {
        return EqualsIgnoreCase(object->Name(), cityMarkerObjectName);
    };
    // The object search covers the whole scene, so it runs only if no scene name matched and a
    // marker name is set.
    return std::ranges::any_of(Scenes::All(), isCity) ||
           (!cityMarkerObjectName.empty() && std::ranges::any_of(AllObjects(Inactive::Include), isMarker));
}

Camera* CityUltraLowSpecBuiltinBI::GetMainCamera() {
    // The last camera is kept while its object is active, which spares the search below.
    if (mainCamera && mainCamera->Owner().IsActive()) return mainCamera;
    const SceneObject* tagged = FindWithTag(mainCameraTag);
    mainCamera = tagged ? tagged->Get<Camera>() : nullptr;
    if (mainCamera) return mainCamera;

    const auto area = [](const Camera* camera) { return camera->PixelSize().x * camera->PixelSize().y; };
    for (Camera* camera : GetAll<Camera>(true)) {
        if (!camera->IsEnabled() || ContainsAnyIgnoreCase(camera->Owner().Name(), ignoreCameraNameContains)) continue;
        // Without a tagged camera the largest picture wins: 1920 x 1080 beats a 256 x 256 minimap.
        // On a tie the first one found stays.
        if (!mainCamera || area(camera) > area(mainCamera)) mainCamera = camera;
    }
    return mainCamera;
}

void CityUltraLowSpecBuiltinBI::CacheOriginalsOnce() {
    // A far clip of 0 or more means that originals are held, and saving again would overwrite them
    // with the city's values.
    if (origFarClip >= 0) return;
    if (mainCamera) origFarClip = mainCamera->farClip;
    originals = Quality::Settings();
}

void CityUltraLowSpecBuiltinBI::ApplyCity() {
    // Must come before any change below, or the reduced values would be saved as the originals.
    CacheOriginalsOnce();
    RefreshCityCameraAndFps();

    QualitySettings& quality = Quality::Settings();
    quality.anisotropicFiltering = false;
    quality.antiAliasing = 0;
    quality.softParticles = false;
    quality.realtimeReflectionProbes = !disableRealtimeReflectionProbes;
    quality.shadows = disableAllShadows ? Shadows::None : Shadows::Hard;
    quality.shadowDistance = disableAllShadows ? 0 : cityShadowDistance;
    // Clamped to 1 to 4, so a setting of 6 gives 4 and 0 gives 1.
    quality.shadowCascades = disableAllShadows ? 1 : Clamp(cityShadowCascades, 1, kMostCascades);
    quality.pixelLightCount = disableAllShadows ? 0 : Clamp(cityPixelLightCount, 0, kMostPixelLights);
    quality.textureMipLimit = cityMasterTextureLimit;

    SanitizeAllLights();
    SimplifyMaterials();
    if (tuneTerrains) TuneTerrains();
    ClampParticles();
    if (cullAnimators) CullAnimators();
    if (disablePostProcessing) TryDisablePostFX();
}

void CityUltraLowSpecBuiltinBI::RefreshCityCameraAndFps() {
    if (disableVSync) Device::Get().verticalSync = false;
    if (cityTargetFps > 0) Device::Get().targetFrameRate = cityTargetFps;
    if (touchPhysics) Time::SetPhysicsStep(cityFixedDelta);
    if (!mainCamera) return;
    mainCamera->farClip = cityFarClip;
    for (int layer = 0; enableLayerCullDistances && layer < kLayerCount; ++layer) {
        // An entry of 0 leaves the camera's own distance for that layer.
        if (layerCullDistances[layer] > 0) mainCamera->layerCullDistances[layer] = layerCullDistances[layer];
    }
}

void CityUltraLowSpecBuiltinBI::RestoreNonCity() {
    if (mainCamera && origFarClip > 0) mainCamera->farClip = origFarClip;
    // The player may choose another quality level before the next visit, so that one takes its own originals.
    origFarClip = -1;

    QualitySettings& quality = Quality::Settings();
    quality.shadows = originals.shadows;
    quality.shadowDistance = originals.shadowDistance;
    quality.shadowCascades = originals.shadowCascades;
    quality.pixelLightCount = originals.pixelLightCount;
    quality.anisotropicFiltering = originals.anisotropicFiltering;
    quality.antiAliasing = originals.antiAliasing;
    quality.softParticles = originals.softParticles;
    quality.realtimeReflectionProbes = originals.realtimeReflectionProbes;
    // Comes from its own setting, not from the saved originals.
    quality.textureMipLimit = restoreMasterTextureLimit;
}

}  // namespace busline
