/*
 * Gathers the on-screen pedals and the chosen kind of steering into the shared driving controls
 * every frame. The steering that the vehicle really has then flows back to the hidden wheel and
 * the tilt indicator.
 */
#include "kits/vehicle/controls/mobile_input.h"

#include "engine/input/input.h"
#include "kits/vehicle/input_manager.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {
namespace {

constexpr float kIndicatorLean = 30;

float ValueOf(const HoldButton* button) { return button ? button->Value() : 0; }

}  // namespace

void MobileInput::OnFrame() {
    // Comes first, so that the check for a hidden wheel below sees this frame's choice.
    ShowControls();
    // The whole set is overwritten, so switching the mobile controls off also clears a pedal still
    // held.
    VehicleInputManager::Controls() =
        Settings().mobileControllerEnabled
            ? DrivingControls{.throttle = ValueOf(accelerator), .brake = ValueOf(brake), .steer = Steering()}
            : DrivingControls{};

    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    const float steer = car && car->Inputs() ? car->Inputs()->steer : 0;
    if (steeringWheel && !steeringWheel->IsActiveAndEnabled()) steeringWheel->FollowSteering(steer);
    if (tiltIndicator && tiltIndicator->IsActive()) tiltIndicator->SetLocalEuler({0, 0, -kIndicatorLean * steer});
}

// No frame follows to overwrite the controls, so the last input would otherwise stay on.
void MobileInput::OnDisable() { VehicleInputManager::Controls() = {}; }

void MobileInput::ShowControls() const {
    const auto uses = [](MobileController kind) {
        return Settings().mobileControllerEnabled && Settings().mobileController == kind;
    };
    SetActive(steeringWheel, uses(MobileController::SteeringWheel));
    SetActive(steerLeft, uses(MobileController::TouchScreen));
    SetActive(steerRight, uses(MobileController::TouchScreen));
    SetActive(tiltIndicator, uses(MobileController::Gyro));
}

float MobileInput::Steering() const {
    if (Settings().mobileController == MobileController::Gyro) {
        const float tilt = Input::Tilt().x;
        // The dead zone is cut from the range and the side put back by the sign: a tilt of 0.265 g
        // lies halfway from 0.03 to 0.5 and steers by half.
        return Sign(tilt) * InverseLerp(tiltDeadZone, fullLockTilt, std::abs(tilt));
    }
    // Left and right held together cancel out.
    return ValueOf(steerRight) - ValueOf(steerLeft) + (steeringWheel ? steeringWheel->input : 0);
}

}  // namespace busline
