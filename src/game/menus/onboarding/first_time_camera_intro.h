#pragma once

#include "engine/core/core.h"
#include "kits/camera_rig/camera_brain.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// Opens a new player's first drive: a look from above, and then down into the driver's seat.
/// The boot keeps its loading panel up until the overhead shot is live.
class FirstTimeCameraIntro : public Component {
public:
    std::string topTag = "TopCam";
    std::string insideTag = "InsideCam";
    std::string backTag = "BackCam";
    std::string topNameContains = "Top";
    std::string insideNameContains = "Inside";
    std::string backNameContains = "Back";
    bool includeInactive = true;
    float firstScanTimeout = 3;  ///< Seconds of real time.
    /// Found anew whenever the scenes change.
    Ref<VirtualCamera> vcamTop;
    Ref<VirtualCamera> vcamInside;
    Ref<VirtualCamera> vcamBack;
    Ref<SceneObject> firstTimeUserObject;  ///< Shown to a new player only.
    float delayBeforeSwitch = 2;           ///< Seconds on the top camera.
    float blendDuration = 3;               ///< Seconds left to the rig for its blend.

    /// Once, and never for a returning player.
    Event<> OnIntroFinished;

    bool HasFinished() const { return hasFinished; }
    /// Adds the handler, or calls it now when it comes too late for the event.
    template <class Listener>
    void WhenFinished(Listener* listener, void (Listener::*handler)()) {
        hasFinished ? (listener->*handler)() : OnIntroFinished.Add(listener, handler);
    }
    /// Brings back the camera behind the bus.
    void OnLevelComplete() { SetActive(vcamBack, true); }

private:
    void OnCreate() override { TryCacheBrain(); }
    void OnEnable() override;
    void OnStart() override { Start(BootRoutine()); }
    void OnDisable() override;

    Retry FirstScan() const;
    bool TryCacheBrain();
    bool TryBindCameras();
    Routine BootRoutine();
    Routine RebindRoutine();
    Routine WaitForBrain();
    Routine BindCamerasWithRetry();
    Routine PlayCameraIntro();

    Ref<CameraBrain> brain;
    bool hasFinished = false;
};

}  // namespace busline
