#pragma once

#include "game/bus/cameras/drag_look_controller.h"

namespace busline {

/// Turns a follow camera round while the bus backs up in reverse.
class CameraReverseBiasController : public FollowCameraController {
public:
    Ref<RigidBody> targetRigidbody;                    ///< The player's when empty.
    Ref<FreeLookCameraController> freeLookController;  ///< Has the heading to itself while the player drags.
    bool isReverse = false;
    float forwardBias = 0;
    float reverseBias = 180;
    float biasLerpSpeed = 5;    ///< Hundreds of degrees a second.
    float minReverseSpeed = 1;  ///< Metres a second.
    Ref<SceneObject> objectToDisableWhileReversing;

    void SetReverse(bool reverse);

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace busline
