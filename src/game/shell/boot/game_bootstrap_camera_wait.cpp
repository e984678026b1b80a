// On a new player's first drive the loading panel hides the camera's climb to the overhead shot.
#include "engine/render/camera.h"
#include "game/menus/onboarding/first_time_camera_intro.h"
#include "game/shell/boot/game_bootstrap.h"

namespace busline {
namespace {

constexpr float kPollInterval = 0.1f;

}  // namespace

// A save without the key reads as 1, so the wait stays due until WaitForCameraHeight stores 0.
bool GameBootstrap::IsCameraWaitDue() const { return kFirstCameraWaitDue.Get() == 1 && enableFirstTimeCameraCheck; }

Routine GameBootstrap::WaitForCameraHeight() {
    Log::Info("[GameBootstrap] Waiting for main camera to reach overhead position...");
    UpdateLoadingUI(1, "Initializing camera...");
    // Looked up once, before the loop, so an intro object that appears later is not picked up.
    const Ref<VirtualCamera> topShot = FindTopShot();

    const float deadline = Time::RealNow() + cameraWaitLimit;
    // The test comes before the first sleep, so a camera that is already high enough costs no
    // delay. With the defaults, 15 s at 0.1 s a poll gives about 150 tries.
    while (!IsCameraOverhead(topShot)) {
        if (Time::RealNow() >= deadline) {
            Log::Warning("[GameBootstrap] The camera has not risen after {} s. Going on without it.", cameraWaitLimit);
            break;
        }
        co_await RealSeconds(kPollInterval);
    }

    Log::Info("[GameBootstrap] Camera intro sequence complete. Hiding loading UI.");
    // Reached after a timeout as well as after success, so a camera that fails to rise holds up
    // one boot and later ones skip the wait.
    kFirstCameraWaitDue.SetAndSave(0);
    Log::Info("[GameBootstrap] FirstTimeUser flag set to 0 and saved.");
    ShowLoadingPanel(false);
}

VirtualCamera* GameBootstrap::FindTopShot() const {
    const SceneObject* guide = FindWithTag(engineStartGuideTag);
    const FirstTimeCameraIntro* intro = guide ? guide->Get<FirstTimeCameraIntro>() : nullptr;
    if (!guide) Log::Warning("[GameBootstrap] Could not find object with tag '{}'", engineStartGuideTag);
    if (intro) Log::Info("[GameBootstrap] Found FirstTimeCameraIntro on object: {}", guide->Name());
    if (!intro || !intro->vcamTop) {
        Log::Warning("[GameBootstrap] FirstTimeCameraIntro or vcamTop not found, using fallback height check");
        return nullptr;
    }
    Log::Info("[GameBootstrap] Waiting for camera to reach Top cam position...");
    return intro->vcamTop;
}

bool GameBootstrap::IsCameraOverhead(const VirtualCamera* topShot) const {
    const Camera* camera = mainCamera ? mainCamera.Get() : Camera::Main();
    // A missing camera counts as not risen yet, so the caller keeps polling until one turns up or
    // its time runs out.
    if (!camera) {
        Log::Info("[GameBootstrap] Waiting for camera reference...");
        return false;
    }
    const float height = camera->Owner().Position().y;
    // With a known top shot, height alone is not enough: at Y=25 and a target of 20, a priority of
    // 0 still keeps the wait going.
    if (height >= targetCameraHeight && (!topShot || topShot->priority > 0)) {
        Log::Info("[GameBootstrap] Camera reached overhead position at Y={}", height);
        return true;
    }
    if (topShot) Log::Info("[GameBootstrap] Top cam priority: {}", topShot->priority);
    Log::Info("[GameBootstrap] Current camera Y: {} (Target: {})", height, targetCameraHeight);
    return false;
}

}  // namespace busline
