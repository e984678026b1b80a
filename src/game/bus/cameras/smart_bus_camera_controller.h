#pragma once

#include "game/bus/cameras/follow_camera_controller.h"

namespace busline {

/// The driving view. A drag that begins in the middle of the screen looks round the bus; left alone, the view swings
/// back behind it, or in front of it while it backs up.
class SmartBusCameraController : public FollowCameraController {
public:
    float rotationSpeed = 3;
    float minVerticalAngle = 5;
    float maxVerticalAngle = 45;
    bool isReverse = false;
    float returnSpeed = 2;             ///< Hundreds of degrees a second.
    float reverseActivationDelay = 1;  ///< Seconds after the last touch.
    Ref<SceneObject> objectToDisableWhileReversing;
    float verticalReturnSpeed = 3;
    float verticalResetDelay = 1;
    float touchZoneLeft = 0.3f;  ///< Fractions of the screen.
    float touchZoneRight = 0.7f;
    float touchZoneBottom = 0.3f;
    float touchZoneTop = 0.7f;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { isTouchHeld = false; }
    void Look();
    void ReturnTilt();

    Ref<RigidBody> body;
    float currentVerticalAngle = 0;
    float defaultVerticalAngle = 0;
    float lastManualInputTime = -10;
    bool isTouchHeld = false;  ///< One that began in the zone.
};

}  // namespace busline
