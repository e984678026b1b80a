/*
 * Waits for the camera intro to end, then stops the engine, shows the key objects and pulses the
 * glow until the start button is clicked. The button and glow are searched for from `OnStart` and
 * once more when the intro ends. `runningPulse` keeps the pulse routine alive and prevents a
 * second one, and `completed` makes only the first click count.
 */
#include "game/menus/onboarding/first_time_engine_start_guide.h"

#include "game/menus/onboarding/first_run.h"
#include "game/menus/onboarding/first_time_camera_intro.h"
#include "kits/vehicle/input_manager.h"

namespace busline {

void FirstTimeEngineStartGuide::OnCreate() {
    // The event is raised only once, so the handler is added as early as possible.
    if (cameraIntro) cameraIntro->OnIntroFinished.Add(this, &FirstTimeEngineStartGuide::HandleIntroFinished);
}

void FirstTimeEngineStartGuide::OnStart() {
    SetPulseAlpha(0);
    AutoFindKeyObjects();
    Start(ResolvePersistentUIOnce());
}

void FirstTimeEngineStartGuide::AutoFindKeyObjects() {
    const std::vector<SceneObject*> found = FindAllWithTag("Key");
    // Without tagged objects the given list stays, and its objects are not hidden here.
    if (found.empty()) return;
    keyObjects.assign(found.begin(), found.end());
    ShowKeyObjects(false);
}

void FirstTimeEngineStartGuide::ShowKeyObjects(bool show) const {
    for (SceneObject* key : keyObjects) SetActive(key, show);
}

void FirstTimeEngineStartGuide::SetPulseAlpha(float alpha) const {
    if (keyPulseCanvasGroup) keyPulseCanvasGroup->alpha = alpha;
}

bool FirstTimeEngineStartGuide::TryResolve() {
    const auto isResolved = [this] { return startEngineUIButton && keyPulseCanvasGroup; };
    if (isResolved() || startButtonTag.empty()) return isResolved();
    SceneObject* shown = FindWithTag(startButtonTag);
    // An active tagged object is preferred; inactive ones are searched only when there is none.
    // References already filled are kept, so the button and the glow may come from different
    // objects.
    for (const SceneObject* object : shown ? std::vector{shown} : FindAllWithTag(startButtonTag, Inactive::Include)) {
        if (!startEngineUIButton) startEngineUIButton = object->GetInChildren<Button>(Inactive::Include);
        if (!keyPulseCanvasGroup) keyPulseCanvasGroup = object->GetInChildren<CanvasGroup>(Inactive::Include);
    }
    return isResolved();
}

Routine FirstTimeEngineStartGuide::ResolvePersistentUIOnce() {
    co_await NextFrame();
    co_await KeepTrying([this] { return TryResolve(); }, {.timeout = resolveTimeout, .realTime = true});
    // In `OnStart` the glow may not have been found yet, and then the first call had nothing to
    // hide.
    SetPulseAlpha(0);
}

void FirstTimeEngineStartGuide::HandleIntroFinished() {
    // A last try, for a button that appeared after the timed search had given up.
    TryResolve();
    if (onlyForFirstTimeUser && !IsNewPlayer()) return;
    VehicleInputManager::StopEngine();
    BeginKeyPulse();
    if (!startEngineUIButton) {
        return Log::Warning(
            "[FirstTimeEngineStartGuide] StartEngine UIButton not found. Set tag 'StartEngineButton' on the button for "
            "best performance.");
    }
    // Removing first keeps a repeated call from adding the handler twice.
    startEngineUIButton->Clicked.Remove(this);
    startEngineUIButton->Clicked.Add(this, &FirstTimeEngineStartGuide::OnUserPressedKey);
}

void FirstTimeEngineStartGuide::BeginKeyPulse() {
    // Without a glow there is no pulse, and the key objects are not shown either.
    if (runningPulse || !keyPulseCanvasGroup) return;
    runningPulse = true;
    ShowKeyObjects(true);
    Start(PulseRoutine());
}

Routine FirstTimeEngineStartGuide::PulseRoutine() {
    for (float phase = 0; runningPulse;) {
        phase += Time::Delta() * pulseSpeed;
        // The sine is moved from -1..1 to 0..1 and then to the alpha range. By default the glow
        // starts near 0.6, swings between 0.2 and 1, and repeats about every 3.1 s.
        SetPulseAlpha(Lerp(pulseMin, pulseMax, (std::sin(phase) + 1) / 2));
        co_await NextFrame();
    }
    SetPulseAlpha(0);
}

void FirstTimeEngineStartGuide::OnUserPressedKey() {
    if (std::exchange(completed, true)) return;
    // The routine sees this on its next frame, leaves its loop and hides the glow.
    runningPulse = false;
    ShowKeyObjects(false);
}

}  // namespace busline
