#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"

namespace busline {

/// Lowers the cost of drawing while a city is loaded, on top of whatever quality level the player chose, and puts the
/// engine's settings back afterwards. It outlives scene loads.
class CityUltraLowSpecBuiltinBI : public Component {
public:
    /// A scene whose name contains a keyword is a city; so is one with an object of the marker's name.
    std::vector<std::string> cityNameKeywords{"City", "Downtown", "Urban", "Town", "Rurudid"};
    std::string cityMarkerObjectName = "CityPerformanceMarker";

    Ref<Camera> mainCamera;  ///< Found when empty.
    std::string mainCameraTag = kMainCameraTag;
    std::vector<std::string> ignoreCameraNameContains{"Minimap", "UI", "Overlay"};
    float cameraWaitTimeout = 3;  ///< Seconds of real time.
    float cityFarClip = 180;
    bool enableLayerCullDistances = true;
    std::array<float, kLayerCount> layerCullDistances{};  ///< 0 leaves a layer alone.

    bool disableAllShadows = true;
    float cityShadowDistance = 30;
    int cityPixelLightCount = 0;
    int cityShadowCascades = 1;
    int cityMasterTextureLimit = 3;  ///< Each step halves the textures.
    int restoreMasterTextureLimit = 0;
    bool disableRealtimeReflectionProbes = true;
    bool disablePostProcessing = true;

    /// Renderers on these layers, or with a keyword in their name, get plainer materials and no shadows.
    LayerMask simplifyLayers;
    std::vector<std::string> nameKeywords{"Board", "Billboard", "Sign", "Poster", "Banner", "Tree", "Leaf"};
    float affectDistance = 500;  ///< From the player; 0 sets no limit.

    bool tuneTerrains = true;
    float terrainPixelError = 10;
    float terrainTreeDistance = 500;
    float terrainBillboardStart = 50;
    float terrainDetailDistance = 40;
    float terrainDetailDensity = 0.4f;
    float terrainBasemapDistance = 200;

    int maxParticles = 150;
    int maxBurstCount = 25;
    bool disableParticleCollision = true;
    bool cullAnimators = true;

    bool touchPhysics = false;
    float cityFixedDelta = 1.0f / 30;
    int cityTargetFps = 60;  ///< 0 or less leaves the rate.
    bool disableVSync = true;

    void EvaluateAndApply() { Start(WaitForCameraThenApply()); }

    template <class T>
    static std::vector<T*> GetAll(bool includeInactive) {
        return FindAll<T>(includeInactive ? Inactive::Include : Inactive::Skip);
    }

private:
    void OnCreate() override { KeepAcrossLoads(Owner()); }
    void OnEnable() override;
    void OnDisable() override;

    Routine WaitForCameraThenApply();
    bool IsCityLoaded() const;
    Camera* GetMainCamera();
    void CacheOriginalsOnce();
    void ApplyCity();
    void RefreshCityCameraAndFps();
    void RestoreNonCity();

    /// The passes over the whole scene, which run once a visit.
    void SanitizeAllLights() const;
    void SimplifyMaterials() const;
    void TuneTerrains() const;
    void ClampParticles() const;
    static void CullAnimators();
    static void TryDisablePostFX();
    static SceneObject* FindPlayerRoot();

    bool cityActive = false;
    float origFarClip = -1;  ///< Negative until the originals have been taken with a camera there.
    QualitySettings originals;
};

}  // namespace busline
