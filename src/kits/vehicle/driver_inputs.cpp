/*
 * Moves the pedals and the steering by a limited amount each physics step, towards the player's
 * controls in the active, enabled vehicle and towards zero in others.
 */
#include "kits/vehicle/driver_inputs.h"

#include "engine/core/clock.h"
#include "kits/vehicle/input_manager.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {

void DriverInputs::OnPhysicsStep() {
    const CarController* car = Car();
    const bool isDriven = car && car->IsEnabled() && car == VehicleSceneManager::ActivePlayerVehicle();
    const DrivingControls wanted = isDriven ? VehicleInputManager::Controls() : DrivingControls{};

    const auto press = [this](float& pedal, float target) {
        pedal =
            MoveTowards(pedal, Clamp01(target), (target > pedal ? pedalPressRate : pedalReleaseRate) * Time::Delta());
    };
    press(throttle, wanted.throttle);
    press(brake, wanted.brake);
    press(handbrake, wanted.handbrake);

    // Negative when the wheel has to come back: from 0.5 to 0 gives -0.5 * 0.5 = -0.25, so the
    // return rate applies.
    const bool isCentring = (wanted.steer - steer) * steer < 0;
    steer = MoveTowards(steer, Clamp(wanted.steer, -1, 1), (isCentring ? steerReturnRate : steerRate) * Time::Delta());
}

}  // namespace busline
