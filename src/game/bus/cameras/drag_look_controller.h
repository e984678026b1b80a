#pragma once

#include "game/bus/cameras/follow_camera_controller.h"

namespace busline {

/// A controller that looks round the bus by a drag on the right of the screen.
class DragLookController : public FollowCameraController {
public:
    float rotationSpeed;
    float verticalSpeed;
    float minVerticalAngle = 5;
    float maxVerticalAngle = 45;
    float deadZone;
    float inputRegionXMin = 0.5f;  ///< A fraction of the screen's width.

protected:
    DragLookController(float rotationSpeed, float verticalSpeed, float deadZone)
        : rotationSpeed(rotationSpeed), verticalSpeed(verticalSpeed), deadZone(deadZone) {}

    /// The only touch, when it lies in the region.
    std::optional<Touch> LookTouch() const;
    /// Turns `heading` and `currentVerticalAngle`; false for a drag within the dead zone.
    bool Look(Vec2 drag, float& heading);

    float currentVerticalAngle = 20;
};

/// Leaves the view wherever the player drags it.
class FreeLookCameraController : public DragLookController {
public:
    FreeLookCameraController() : DragLookController(120, 80, 0.01f) {}

    bool playerIsControllingCamera = false;  ///< In this frame.

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace busline
