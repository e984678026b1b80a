#pragma once

#include "engine/core/core.h"

namespace busline {

/// Keeps probing the connection. In the entry scene it shows a popup while the line is down, and starts that scene
/// over when it comes back.
class NetworkChecker : public Singleton<NetworkChecker> {
public:
    float checkInterval = 5;  ///< Seconds of game time between the end of one probe and the next.
    int requestTimeout = 3;   ///< Real seconds.
    std::string probeUrl;     ///< Empty: the one in the settings.
    /// The no-internet popup. A later copy of the checker hands its scene's popup to the first one, so the popup's
    /// buttons must call `Instance()` when pressed.
    Ref<SceneObject> popupMassage;

    /// False until the first probe has answered.
    bool IsConnected() const { return isConnected; }
    void OnRetryPressed();
    void OnExitPressed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnActiveSceneChanged(const Scene& scene);

    Routine ProbeLoop();
    void CheckOnce();
    void ApplyConnectivity(bool connected);
    void UpdatePopup();
    Routine ReloadLogCheckOnce();

    bool isConnected = false;
    bool firstResultArrived = false;
    bool isChecking = false;
    std::string currentSceneName;
    RoutineHandle probing;
    RoutineHandle reloading;
};

}  // namespace busline
