#pragma once

#include "engine/core/core.h"
#include "game/menus/onboarding/first_run.h"

namespace busline {

class FirstTimeCameraIntro;

/// Shows a new player the language and terms panels once the camera intro is over. Their buttons close them.
class FirstTimePlayerObjectControl : public Component {
public:
    Ref<SceneObject> targetObject;  ///< Shown to a new player from the start.
    Ref<SceneObject> languagePanel;
    Ref<SceneObject> termsPanel;
    bool cameraIntroFinished = false;

    /// Whether the terms have been accepted.
    static bool isclicked() { return kTermsAccepted.Get() == 1; }
    static void SetIsclicked(bool accepted) { kTermsAccepted.Set(accepted ? 1 : 0); }

    /// For the accept button. After the intro this also shows the language panel.
    void acceptclicked();

private:
    void OnEnable() override;
    void OnDisable() override;

    void RefreshPanels() const;
    Routine FindAndSubscribeToCameraIntro();
    void OnCameraIntroFinished();

    Ref<FirstTimeCameraIntro> intro;
};

}  // namespace busline
