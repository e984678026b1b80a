#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "game/bus/cameras/bus_camera_controller.h"
#include "kits/vehicle/controls/on_screen_control.h"

namespace busline {

/// The D and R buttons, with the reverse beeper and the camera's reverse view.
class Ostrel_UI_DriveReverseButtons : public OnScreenControl {
public:
    enum class GearSel { Drive = 0, Reverse = 1 };

    Ref<Button> driveButton;
    Ref<Button> reverseButton;
    Ref<Image> driveImage;  ///< The buttons' own when empty.
    Ref<Image> reverseImage;
    SpritePtr driveNormal;
    SpritePtr driveSelected;
    SpritePtr reverseNormal;
    SpritePtr reverseSelected;
    std::string cameraControllerTag = "followCam";
    Ref<BusCameraController> cameraController;  ///< Searched for when empty.
    float retryInterval = 0.5f;
    Ref<AudioSource> reverseAudioSource;
    ClipPtr reverseLoopClip;
    float reverseVolume = 1;

    /// The player put it in that gear.
    Event<GearSel> Shifted;

    GearSel Selected() const { return selected; }
    void SetDrive() { Press(GearSel::Drive); }
    void SetReverse() { Press(GearSel::Reverse); }
    /// Without the gear logic it only shows the selection.
    void ApplySelection(GearSel selection, bool applyGearLogic);
    Routine FindCameraControllerWithRetry();
    void TryFindCameraController();

    void SetupReverseAudio();
    void PlayReverseLoop();
    void StopReverseLoop();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { StopReverseLoop(); }
    void Press(GearSel selection);
    void Shift(bool reverses);
    bool FindCameraController();

    GearSel selected = GearSel::Drive;
    bool foundCamera = false;
    RoutineHandle retrying;
};

}  // namespace busline
