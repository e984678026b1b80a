/*
 * Brings up the first-run object when enabled and holds the language panel back until the camera
 * intro is over or the search for it runs out. Both ways set cameraIntroFinished, which
 * RefreshPanels reads on each call.
 */
#include "game/menus/onboarding/first_time_player_object_control.h"

#include "game/menus/onboarding/first_time_camera_intro.h"

namespace busline {
namespace {

constexpr Retry kIntroSearch{.interval = 0.5f, .timeout = 10};

}  // namespace

void FirstTimePlayerObjectControl::OnEnable() {
    RefreshPanels();
    Start(FindAndSubscribeToCameraIntro());
}

void FirstTimePlayerObjectControl::OnDisable() {
    // The reference is empty until the search succeeds, so a component disabled before that has
    // nothing to unsubscribe.
    if (intro) intro->OnIntroFinished.Remove(this);
}

void FirstTimePlayerObjectControl::acceptclicked() {
    SetIsclicked(true);
    RefreshPanels();
}

void FirstTimePlayerObjectControl::RefreshPanels() const {
    // For a returning player nothing is touched, not even to hide a panel.
    if (!targetObject || !IsNewPlayer()) return;
    targetObject->SetActive(true);
    SetActive(languagePanel, cameraIntroFinished);
}

Routine FirstTimePlayerObjectControl::FindAndSubscribeToCameraIntro() {
    intro = co_await SearchFor<FirstTimeCameraIntro>([] { return FindFirst<FirstTimeCameraIntro>(); }, kIntroSearch);
    if (intro) {
        Log::Info("[FirstTimePlayerObjectControl] Successfully subscribed to camera intro finished event");
        co_return intro->WhenFinished(this, &FirstTimePlayerObjectControl::OnCameraIntroFinished);
    }
    Log::Warning("[FirstTimePlayerObjectControl] Camera intro not found after timeout, activating immediately");
    // The flag has to be set before RefreshPanels runs, which would otherwise switch the language
    // panel off.
    cameraIntroFinished = true;
    RefreshPanels();
}

void FirstTimePlayerObjectControl::OnCameraIntroFinished() {
    Log::Info("[FirstTimePlayerObjectControl] Camera intro finished - now activating language panel");
    cameraIntroFinished = true;
    if (!IsNewPlayer() || !languagePanel || !termsPanel) return;
    languagePanel->SetActive(true);
    termsPanel->SetActive(true);
}

}  // namespace busline
