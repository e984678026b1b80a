/*
 * Puts the bus in drive or reverse from two buttons, and keeps their pictures, the beeper and the
 * camera in step. Both buttons go through Press to ApplySelection, which calls Shift for the real
 * change and then swaps the sprites; OnStart uses the same method without the shift, just to show
 * drive as selected. OnStart also begins the routine that looks for the camera controller, so a
 * press may come before one is found.
 */
#include "game/bus/controls/drive_reverse_buttons.h"

#include "engine/core/core.h"
#include "kits/vehicle/input_manager.h"

namespace busline {
namespace {

using Buttons = Ostrel_UI_DriveReverseButtons;

const char* LogColor(bool reverses) { return reverses ? "red" : "green"; }

void Show(Image* image, const SpritePtr& sprite) {
    // Without a sprite the image keeps the picture it has.
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

void Buttons::OnCreate() {
    if (!driveImage && driveButton) driveImage = driveButton->Owner().Get<Image>();
    if (!reverseImage && reverseButton) reverseImage = reverseButton->Owner().Get<Image>();
}

void Buttons::OnStart() {
    if (driveButton) driveButton->Clicked.Add(this, &Buttons::SetDrive);
    if (reverseButton) reverseButton->Clicked.Add(this, &Buttons::SetReverse);
    SetupReverseAudio();
    retrying = Start(FindCameraControllerWithRetry());
    ApplySelection(GearSel::Drive, false);
}

void Buttons::Press(GearSel selection) {
    const bool reverses = selection == GearSel::Reverse;
    const auto rule = [=] { Log::Info("<color={}>━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━</color>", LogColor(reverses)); };
    rule();
    Log::Info("<color={}>[Ostrel_UI] {} button pressed</color>", LogColor(reverses),
              reverses ? "🔄 REVERSE" : "🚗 DRIVE");
    ApplySelection(selection, true);
    rule();
}

void Buttons::ApplySelection(GearSel selection, bool applyGearLogic) {
    // Set before Shift, which passes it on to the listeners of `Shifted`.
    selected = selection;
    const bool reverses = selection == GearSel::Reverse;
    if (applyGearLogic) Shift(reverses);
    Show(driveImage, reverses ? driveNormal : driveSelected);
    Show(reverseImage, reverses ? reverseSelected : reverseNormal);
}

void Buttons::Shift(bool reverses) {
    Log::Info("<color={}>[Ostrel_UI] → Setting car to {} gear</color>", LogColor(reverses),
              reverses ? "REVERSE" : "DRIVE");
    VehicleInputManager::SelectGear(reverses ? GearSelector::R : GearSelector::D);
    // A missing controller stops just the camera's part: the gear has been selected above, and the
    // beeper and `Shifted` still follow.
    if (cameraController) {
        Log::Info("<color={}>[Ostrel_UI] → Calling cameraController.SetReverseMode({})</color>", LogColor(reverses),
                  reverses ? "TRUE" : "FALSE");
        cameraController->SetReverseMode(reverses);
    } else {
        Log::Error("<color=red>[Ostrel_UI] ✗ cameraController is NULL! Can't update camera.</color>");
    }
    reverses ? PlayReverseLoop() : StopReverseLoop();
    // Raised before ApplySelection swaps the sprites, so a listener finds the new selection but
    // still the old pictures.
    Shifted.Raise(selected);
}

Routine Buttons::FindCameraControllerWithRetry() {
    co_await KeepTrying(
        [this] {
            TryFindCameraController();
            return foundCamera;
        },
        {.interval = retryInterval});
}

void Buttons::TryFindCameraController() {
    foundCamera = FindCameraController();
    if (foundCamera) return;
    Log::Warning("<color=orange>[Ostrel_UI] ⏳ Camera controller not found yet (tag: '{}'). Retrying...</color>",
                 cameraControllerTag);
}

// Tries the assigned controller first, then the tag, then the first of its type. A hit is stored
// in `cameraController`, so later calls return at the first check while it lasts.
bool Buttons::FindCameraController() {
    if (cameraController) {
        Log::Info("<color=green>[Ostrel_UI] ✓ Camera controller manually assigned: {}</color>",
                  cameraController->Owner().Name());
        return true;
    }
    cameraController = FindOnTagged<BusCameraController>(cameraControllerTag);
    if (cameraController) {
        Log::Info("<color=green>[Ostrel_UI] ✓ Found camera controller by tag '{}': {}</color>", cameraControllerTag,
                  cameraController->Owner().Name());
        return true;
    }
    cameraController = FindFirst<BusCameraController>();
    if (!cameraController) return false;
    Log::Info("<color=yellow>[Ostrel_UI] ⚠️ Found camera controller by search (no tag): {}</color>",
              cameraController->Owner().Name());
    Log::Info("<color=yellow>→ Consider adding tag '{}' for better performance</color>", cameraControllerTag);
    return true;
}

void Buttons::SetupReverseAudio() {
    if (!reverseAudioSource) return;
    reverseAudioSource->loop = true;
    reverseAudioSource->playOnEnable = false;
    // With no loop clip assigned, the source keeps its own.
    if (reverseLoopClip) reverseAudioSource->clip = reverseLoopClip;
}

void Buttons::PlayReverseLoop() {
    if (!reverseAudioSource) return;
    // Clip and volume are taken anew at each shift into reverse, so values changed since OnStart
    // are picked up.
    if (reverseLoopClip) reverseAudioSource->clip = reverseLoopClip;
    reverseAudioSource->volume = reverseVolume;
    // Pressing R again while the beeper sounds must not start it over.
    if (!reverseAudioSource->IsPlaying()) reverseAudioSource->Play();
}

void Buttons::StopReverseLoop() {
    if (reverseAudioSource) reverseAudioSource->Stop();
}

}  // namespace busline
