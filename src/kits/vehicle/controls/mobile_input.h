#pragma once

#include "kits/vehicle/controls/on_screen_control.h"

namespace busline {

/// Shows the steering controls of the chosen kind and hands what the player does with them, and with the pedals, to
/// the player's vehicle. Every control is optional.
class MobileInput : public OnScreenControl {
public:
    Ref<HoldButton> accelerator;
    Ref<HoldButton> brake;
    Ref<HoldButton> steerLeft;
    Ref<HoldButton> steerRight;
    Ref<SteeringControl> steeringWheel;
    Ref<SceneObject> tiltIndicator;  ///< Leans with the steering.
    float fullLockTilt = 0.5f;       ///< In g.
    float tiltDeadZone = 0.03f;

private:
    void OnFrame() override;
    void OnDisable() override;
    void ShowControls() const;
    float Steering() const;
};

}  // namespace busline
