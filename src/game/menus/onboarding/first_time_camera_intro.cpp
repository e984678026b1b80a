/*
 * Finds the top, inside and back cameras and changes the shot by giving them new priorities.
 * `BootRoutine` waits for the main camera's brain, binds the cameras and then either plays the
 * intro or sets up a returning player's view. Later scene changes only bind the cameras again and
 * do not replay the intro. The searches give up after `firstScanTimeout`, so the steps after them
 * must cope with null cameras.
 */
#include "game/menus/onboarding/first_time_camera_intro.h"

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "game/menus/onboarding/first_run.h"
#include "kits/vehicle/input_manager.h"

namespace busline {
namespace {

constexpr int kLivePriority = 20;
constexpr int kStandbyPriority = 10;

// The camera is switched on as well, since the search may have found an inactive one. Even
// priority 0 leaves it active.
void SetPriority(VirtualCamera* camera, int priority) {
    if (!camera) return;
    camera->priority = priority;
    camera->SetEnabled(true);
    camera->Owner().SetActive(true);
}

std::string NameOf(const VirtualCamera* camera) { return camera ? camera->Owner().Name() : "null"; }

}  // namespace

void FirstTimeCameraIntro::OnEnable() {
    const auto rebind = [this] { Start(RebindRoutine()); };
    Scenes::Loaded.Add(this, rebind);
    Scenes::ActiveChanged.Add(this, rebind);
}

void FirstTimeCameraIntro::OnDisable() {
    Scenes::Loaded.Remove(this);
    Scenes::ActiveChanged.Remove(this);
}

Routine FirstTimeCameraIntro::BootRoutine() {
    co_await RebindRoutine();
    SetActive(firstTimeUserObject, IsNewPlayer());
    if (IsNewPlayer()) co_return co_await PlayCameraIntro();
    SetActive(vcamBack, true);
    SetPriority(vcamTop, 0);
    // The inside camera outranks the top one, while the back camera keeps the priority it already
    // has.
    SetPriority(vcamInside, kStandbyPriority);
}

Routine FirstTimeCameraIntro::RebindRoutine() {
    co_await WaitForBrain();
    co_await BindCamerasWithRetry();
}

// Real time lets the search run out even while the game is paused.
Retry FirstTimeCameraIntro::FirstScan() const { return {.timeout = firstScanTimeout, .realTime = true}; }

bool FirstTimeCameraIntro::TryCacheBrain() {
    if (!brain && Camera::Main()) brain = Camera::Main()->Owner().Get<CameraBrain>();
    return brain != nullptr;
}

Routine FirstTimeCameraIntro::WaitForBrain() {
    if (!co_await KeepTrying([this] { return TryCacheBrain(); }, FirstScan())) {
        Log::Warning("[FirstTimeCameraIntro] The main camera has no camera-rig controller.");
    }
}

bool FirstTimeCameraIntro::TryBindCameras() {
    const auto candidates = FindAll<VirtualCamera>(includeInactive ? Inactive::Include : Inactive::Skip);
    // Each try replaces all three references, so none is left from a scene that has gone. One
    // match is enough to end the retries, and the other two may stay null.
    vcamTop = PickByTagThenName(candidates, topTag, topNameContains);
    vcamInside = PickByTagThenName(candidates, insideTag, insideNameContains);
    vcamBack = PickByTagThenName(candidates, backTag, backNameContains);
    return vcamTop || vcamInside || vcamBack;
}

Routine FirstTimeCameraIntro::BindCamerasWithRetry() {
    if (co_await KeepTrying([this] { return TryBindCameras(); }, FirstScan())) {
        co_return Log::Info("[FirstTimeCameraIntro] Bound cams -> Top:{}, Inside:{}, Back:{}", NameOf(vcamTop),
                            NameOf(vcamInside), NameOf(vcamBack));
    }
    Log::Warning(
        "[FirstTimeCameraIntro] Could not find all cameras within timeout. Check tags/names and that the gameplay "
        "scene is loaded.");
}

Routine FirstTimeCameraIntro::PlayCameraIntro() {
    // Stays off after the intro too, until `OnLevelComplete` turns it back on.
    SetActive(vcamBack, false);
    VehicleInputManager::StopEngine();
    SetPriority(vcamTop, kLivePriority);
    SetPriority(vcamInside, 0);
    // By default the top shot lasts 2 s and the blend gets 3 s, so the intro ends 5 s of game time
    // after it began.
    if (delayBeforeSwitch > 0) co_await Seconds(delayBeforeSwitch);

    SetPriority(vcamTop, 0);
    SetPriority(vcamInside, kLivePriority);
    if (blendDuration > 0) co_await Seconds(blendDuration);

    // Set before the event, so that a handler calling `WhenFinished` is answered at once and does
    // not wait for an event already raised.
    hasFinished = true;
    OnIntroFinished.Raise();
}

}  // namespace busline
