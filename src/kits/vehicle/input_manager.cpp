/*
 * Holds one shared set of driving controls and passes each command to a part of the active player
 * vehicle. The vehicle is looked up at each call, so a change of vehicle counts at once, and a
 * command whose part is absent is dropped.
 */
#include "kits/vehicle/input_manager.h"

#include "kits/vehicle/scene_manager.h"

namespace busline::VehicleInputManager {
namespace {

Static<DrivingControls> controls;

template <class Part>
Part* PlayerPart() {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    return car ? car->AddOn<Part>() : nullptr;
}

}  // namespace

DrivingControls& Controls() { return *controls; }

void StartEngine() {
    if (auto* engine = PlayerPart<VehicleEngine>()) engine->StartEngine();
}

void StopEngine() {
    if (auto* engine = PlayerPart<VehicleEngine>()) engine->StopEngine();
}

void ToggleEngine() {
    const auto* engine = PlayerPart<VehicleEngine>();
    // An engine that is still cranking is not running yet, so a toggle then reaches `StartEngine`,
    // which ignores it.
    if (engine && engine->isRunning) return StopEngine();
    StartEngine();
}

void SelectGear(GearSelector position) {
    if (auto* gearbox = PlayerPart<Gearbox>()) gearbox->Select(position);
}

void ShiftGear(int steps) {
    if (auto* gearbox = PlayerPart<Gearbox>()) gearbox->Shift(steps);
}

void ToggleLowBeam() {
    if (auto* lights = PlayerPart<VehicleLights>()) lights->lowBeam = !lights->lowBeam;
}

void ToggleHighBeam() {
    if (auto* lights = PlayerPart<VehicleLights>()) lights->highBeam = !lights->highBeam;
}

}  // namespace busline::VehicleInputManager
