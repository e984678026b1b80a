/*
 * While the player's vehicle has a stalled engine, shows either the start prompt or the empty-tank
 * prompt and ripples the halo.
 */
#include "game/bus/controls/engine_prompt.h"

#include "engine/core/clock.h"
#include "game/bus/fuel/fuel_tank.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {

void EnginePrompt::OnLateFrame() {
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    const VehicleEngine* engine = car ? car->GetEngine() : nullptr;
    const bool isStalled = engine && !engine->isRunning && !engine->IsCranking() && engineKey->IsReachable();
    // Fetched only for a stalled engine, so isDry implies isStalled; a vehicle without this add-on
    // gets the start prompt.
    const auto* tank = isStalled ? car->AddOn<Ostrel_FuelTank>() : nullptr;
    const bool isDry = tank && tank->fuelTankCapacity <= 0;
    SetActive(startPrompt, isStalled && !isDry);
    SetActive(emptyTankPrompt, isDry);
    if (!isStalled) return;

    const float ripple = Repeat(Time::RealNow() * ripplesPerSecond, 1);
    halo->Owner().SetLocalScale(Lerp(1, rippleScale, ripple));
    halo->color.a = 1 - ripple;
}

}  // namespace busline
