#include "game/menus/onboarding/first_time_player_object_control.h"

#include "game/menus/onboarding/first_time_camera_intro.h"

namespace busline {
namespace {

constexpr int kSearches = 20;
constexpr float kSearchInterval = 0.5f;

}  // namespace

void FirstTimePlayerObjectControl::OnEnable() {
    RefreshPanels();
    Start(FindAndSubscribeToCameraIntro());
}

void FirstTimePlayerObjectControl::OnDisable() {
    if (intro) intro->OnIntroFinished.Remove(this);
}

void FirstTimePlayerObjectControl::acceptclicked() {
    SetIsclicked(true);
    RefreshPanels();
}

void FirstTimePlayerObjectControl::RefreshPanels() const {
    if (!targetObject || !IsNewPlayer()) return;
    targetObject->SetActive(true);
    SetActive(languagePanel, cameraIntroFinished);
}

Routine FirstTimePlayerObjectControl::FindAndSubscribeToCameraIntro() {
    for (int search = 0; search < kSearches; ++search) {
        intro = FindFirst<FirstTimeCameraIntro>();
        if (intro) {
            Log::Info("[FirstTimePlayerObjectControl] Successfully subscribed to camera intro finished event");
            co_return intro->WhenFinished(this, &FirstTimePlayerObjectControl::OnCameraIntroFinished);
        }
        co_await Seconds(kSearchInterval);
    }
    Log::Warning("[FirstTimePlayerObjectControl] Camera intro not found after timeout, activating immediately");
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
