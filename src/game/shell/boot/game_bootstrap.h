#pragma once

#include "engine/core/core.h"
#include "game/shell/scene_names.h"

namespace busline {

class Camera;
class Canvas;
class Label;
class Scene;
class Slider;
class VirtualCamera;

/// 1 until the wait for the first drive's overhead shot has ended once. Not the same key as `kFirstRunDone`.
inline const SavedKey<int> kFirstCameraWaitDue{"FirstTimeUser", 1};

/// Consumes the play request when the world scene loads, and brings the map in behind the loading panel.
class GameBootstrap : public Component {
public:
    float delayBeforeLoadingPlayable = 0.1f;  ///< Seconds.
    bool autoFixShadersAfterLoad = true;      ///< For downloaded maps.
    float shaderRefreshDelay = 0.5f;          ///< Seconds.

    /// All optional.
    Ref<SceneObject> loadingPanel;
    Ref<Slider> loadingBar;
    Ref<Label> loadingText;
    Ref<Label> percentageText;
    Ref<Canvas> gameCanvas;  ///< The driving controls.

    std::string offroadSceneName = kOffroadMap;
    std::string offroadFetchableKey = kOffroadContentKey;
    std::string rozuzoruSceneName = kRozuzoruMap;
    std::string rozuzoruFetchableKey = kRozuzoruContentKey;

    bool enableFirstTimeCameraCheck = true;
    float targetCameraHeight = 20;  ///< Metres.
    float cameraWaitLimit = 15;     ///< Real seconds, after which the drive starts wherever the camera is.
    Ref<Camera> mainCamera;         ///< The scene's main camera when unset.
    std::string engineStartGuideTag = "EngineStartGuide";

    /// Brings in the requested map. The component starts it by itself when it finds a request.
    Routine Boot(bool useFetchables);
    /// Lets the next load of the world scene boot again.
    static void ResetBootFlag();
    static void CleanupPrefs();
    static void PrintCurrentState();
    std::string GetFetchableKey(const std::string& sceneName) const;
    void UpdateLoadingUI(float progress, std::string_view status);

    static void RefreshAllMaterialShaders();
    static void ManualShaderRefresh() { RefreshAllMaterialShaders(); }

private:
    void OnCreate() override;
    void DeclineBoot(bool isFromMenu, bool hasTarget);

    static Routine UnloadAllExceptPersistent();
    Routine LoadSceneViaFetchables(std::string sceneName);
    Routine LoadSceneViaSceneManager(std::string sceneName);
    Routine MakeActive(Ref<Scene> level, float progress);
    Routine Finish(Ref<Scene> level);
    Routine Fail(std::string status);

    bool IsCameraWaitDue() const;
    Routine WaitForCameraHeight();
    VirtualCamera* FindTopShot() const;
    /// Without a `topShot` only the height counts.
    bool IsCameraOverhead(const VirtualCamera* topShot) const;

    void ShowLoadingPanel(bool show);
    void HideLoadingUI();

    static inline Static<bool> hasBooted{false};
};

}  // namespace busline
