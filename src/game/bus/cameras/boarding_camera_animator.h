#pragma once

#include "engine/core/curve.h"
#include "game/bus/cameras/smart_bus_camera_controller.h"

namespace busline {

/// Swings the follow camera to the side while passengers board, and eases it back afterwards.
class BoardingCameraAnimator : public FollowCameraController {
public:
    float leftRotationAmount = 45;  ///< Degrees taken off the heading bias.
    float rotationDuration = 2;
    float animationDelay = 0.5f;
    Curve rotationCurve = Curve::EaseInOut();
    std::string boardingStateKey = kIsBoardingActive.Name();
    float returnDuration = 4;
    Ref<SmartBusCameraController> smartCameraController;  ///< Rests meanwhile. Searched for when empty.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { BoardingState().Set(0); }

    SavedKey<int> BoardingState() const { return SavedKey<int>(boardingStateKey); }
    void StartSwing();
    void StartReturn();
    Routine Swing();
    Routine Return();
    Routine TurnTo(float target, float duration);

    float originalHeadingBias = 0;
    bool isAnimating = false;
    bool isReturning = false;
    RoutineHandle turning;
};

}  // namespace busline
