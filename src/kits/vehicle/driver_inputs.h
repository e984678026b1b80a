#pragma once

#include "kits/vehicle/vehicle_add_on.h"

namespace busline {

/// Pedals in 0..1; steering in -1..1, positive to the right.
struct DrivingControls {
    float throttle = 0;
    float brake = 0;
    float handbrake = 0;
    float steer = 0;
};

/// What the driver's hands and feet are doing. They follow the player's controls at a human pace, so that a key,
/// which is all or nothing, still drives smoothly; and they let go while the car controller is disabled.
class DriverInputs : public VehicleAddOn, public DrivingControls {
public:
    float pedalPressRate = 4;  ///< Full travels a second.
    float pedalReleaseRate = 8;
    float steerRate = 2.2f;
    float steerReturnRate = 3.5f;

private:
    void OnPhysicsStep() override;
};

}  // namespace busline
