#pragma once

#include "engine/ui/button.h"
#include "kits/vehicle/settings.h"

namespace busline {

/// The base of whatever stands on the screen to work the player's vehicle.
class OnScreenControl : public UiComponent {
protected:
    static Ostrel_Settings& Settings() { return Ostrel_Settings::Instance(); }
};

/// A control that steers by degrees.
class SteeringControl : public OnScreenControl {
public:
    float input = 0;  ///< -1..1, positive to the right.

    /// Called while it is hidden, with the steering that the vehicle gets from another control.
    virtual void FollowSteering(float /*steer*/) {}
};

/// A pedal or a steering button: it counts for as long as it is held.
class HoldButton : public Control {
public:
    float Value() const { return IsPressed() && IsInteractable() ? 1 : 0; }

private:
    bool KeepsDrags() const override { return true; }
};

}  // namespace busline
