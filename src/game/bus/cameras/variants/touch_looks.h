#pragma once

#include <optional>

#include "game/bus/cameras/follow_camera_controller.h"
#include "kits/camera_rig/look_stages.h"

namespace busline {

/// Pans and tilts the virtual camera on its object by one finger, which it follows whatever others do.
class Vero_TouchFreeLook : public Component {
public:
    float horizontalSensitivity = 0.12f;  ///< Degrees a pixel.
    float verticalSensitivity = 0.1f;
    bool invertY = false;
    float minPitch = -30;
    float maxPitch = 45;
    float deadZonePixels = 2;  ///< A smaller move is dropped, not carried over.
    bool blockWhenPointerOverUI = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { dragFinger.reset(); }
    void OnFrame() override;
    void Turn(Vec2 pixels);

    Ref<PanTiltAim> aim;
    float yaw = 0;
    float pitch = 0;
    std::optional<int> dragFinger;
    Vec2 lastPosition{0};
};

/// Swings an orbit round, and tilts its own object, by a swipe within a band across the screen.
class CameraSwipeLook : public FollowCameraController {
public:
    float horizontalSensitivity = 0.2f;  ///< Degrees a pixel.
    float verticalSensitivity = 0.2f;
    float verticalMin = 0.4f;  ///< Fractions of the screen's height.
    float verticalMax = 0.7f;

private:
    void OnStart() override { FindOrbital(); }
    void OnFrame() override;

    float currentTilt = 0;
};

/// Works the two axes of a free-look rig by a drag of one finger.
class TouchFreeLookController : public Component {
public:
    Ref<FreeLookRig> freeLookCam;
    float sensitivity = 0.1f;  ///< Axis units a pixel.

private:
    void OnFrame() override;

    Vec2 lastTouchPosition{0};
    bool isDragging = false;
};

}  // namespace busline
