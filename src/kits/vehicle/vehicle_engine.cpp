#include "kits/vehicle/vehicle_engine.h"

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
    cranking.Stop();
    isRunning = false;
}

Routine VehicleEngine::Crank() {
    Cranked.Raise();
    co_await Seconds(crankTime);
    isRunning = true;
}

float VehicleEngine::Run(float throttle, std::optional<float> shaftRpm, float deltaTime) {
    if (!isRunning) {
        rpm = Lerp(rpm, 0, Damp(kRunDownSharpness, deltaTime));
        return 0;
    }
    const float freeRpm = Lerp(idleRpm, shaftRpm ? converterRpm : maxRpm, throttle);
    rpm = Lerp(rpm, Clamp(shaftRpm.value_or(0), freeRpm, maxRpm), Damp(kRevSharpness, deltaTime));
    if (!shaftRpm) return 0;

    const float fuel = throttle * InverseLerp(maxRpm, maxRpm - kGovernorRpm, *shaftRpm);
    return fuel * maxTorque * torqueCurve.Evaluate(rpm) -
           (1 - fuel) * dragTorque * InverseLerp(idleRpm, maxRpm, *shaftRpm);
}

}  // namespace busline
