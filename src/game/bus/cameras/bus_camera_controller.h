#pragma once

#include "game/bus/cameras/drag_look_controller.h"

namespace busline {

/// Holds one heading in drive and another in reverse. The player's drag adds to it and springs back.
class BusCameraController : public DragLookController {
public:
    BusCameraController() : DragLookController(100, 60, 0.001f) {}

    float forwardBias = 0;
    float reverseBias = 180;
    float autoBiasLerpSpeed = 120;  ///< Degrees a second.
    float returnToAutoSpeed = 60;
    float touchSensitivity = 0.15f;
    Ref<SceneObject> objectToDisableWhileReverse;
    bool isReverse = false;
    bool forceAlwaysReverse = false;

    bool IsReverse() const { return isReverse; }
    void SetReverseMode(bool reverse);
    void SetReverse(bool reverse) { SetReverseMode(reverse); }

    /// For developers' buttons.
    void TestDriveMode();
    void TestReverseMode();
    void ToggleDebugInputAlways();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    bool Drag();

    float baseBias = 0;
    float userBiasOffset = 0;
    std::optional<Vec2> lastTouchPosition;
    bool debugInputAlways = false;
};

}  // namespace busline
