#pragma once

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace busline {

class FirstTimeCameraIntro;

/// After the camera intro, draws a new player's eye to the start-engine button until it is pressed.
class FirstTimeEngineStartGuide : public Component {
public:
    Ref<FirstTimeCameraIntro> cameraIntro;
    Ref<Button> startEngineUIButton;       ///< This and the group are found on or under the tagged object when empty.
    Ref<CanvasGroup> keyPulseCanvasGroup;  ///< A glow on the button: it is invisible except while it pulses.
    bool onlyForFirstTimeUser = true;
    float pulseMin = 0.2f;
    float pulseMax = 1;
    float pulseSpeed = 2;  ///< Radians a second.
    std::string startButtonTag = "StartEngineButton";
    float resolveTimeout = 1.5f;  ///< Seconds of real time.
    /// Shown during the pulse. Active objects tagged "Key", if there are any, take their place.
    std::vector<Ref<SceneObject>> keyObjects;

private:
    void OnCreate() override;
    void OnStart() override;

    void AutoFindKeyObjects();
    void ShowKeyObjects(bool show) const;
    void SetPulseAlpha(float alpha) const;
    bool TryResolve();
    Routine ResolvePersistentUIOnce();
    void HandleIntroFinished();
    void BeginKeyPulse();
    Routine PulseRoutine();
    void OnUserPressedKey();

    bool runningPulse = false;
    bool completed = false;
};

}  // namespace busline
