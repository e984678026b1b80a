/*
 * Turns throttle and wheel speed into engine revs and flywheel torque at each physics step, while
 * a short routine delays the start.
 */
#include "kits/vehicle/vehicle_engine.h"

#include "engine/core/clock.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

constexpr float kRevSharpness = 7;
constexpr float kRunDownSharpness = 3;
/// The torque fades out over these last revs before the limit.
constexpr float kGovernorRpm = 100;

}  // namespace

void VehicleEngine::StartEngine() {
    if (!isRunning && !IsCranking()) cranking = Start(Crank());
}

void VehicleEngine::StopEngine() {
    // The routine goes first, or a crank under way would still set `isRunning` later.
    cranking.Stop();
    isRunning = false;
}

Routine VehicleEngine::Crank() {
    Cranked.Raise();
    co_await Seconds(crankTime);
    isRunning = true;
}

void VehicleEngine::OnPhysicsStep() {
    torque = 0;
    if (!isRunning || !Car()) {
        rpm = Lerp(rpm, 0, Damp(kRunDownSharpness, Time::Delta()));
        return;
    }
    const float throttle = Car()->Throttle();
    const float ratio = Car()->GetGearbox() ? Car()->GetGearbox()->TotalRatio() : 0;
    const float shaftRpm = Car()->DrivenWheelRpm() * ratio;
    // The least revs for this throttle: at half throttle 1075 in gear and 1675 out of it, with the
    // default values.
    const float freeRpm = Lerp(idleRpm, ratio == 0 ? maxRpm : converterRpm, throttle);
    rpm = Lerp(rpm, Clamp(shaftRpm, freeRpm, maxRpm), Damp(kRevSharpness, Time::Delta()));

    // Full up to 2600 shaft revs and none at 2700; at 2650 half the throttle's fuel is left.
    const float fuel = throttle * InverseLerp(maxRpm, maxRpm - kGovernorRpm, shaftRpm);
    torque = Lerp(-dragTorque * InverseLerp(idleRpm, maxRpm, shaftRpm), maxTorque * torqueCurve.Evaluate(rpm), fuel);
}

}  // namespace busline
