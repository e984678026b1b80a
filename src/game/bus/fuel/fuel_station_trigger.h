#pragma once

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/bus/fuel/fuel_tank.h"
#include "game/playerdata/progress/player_coins.h"

namespace busline {

/// Sells fuel to a bus that stands in its object's collider. Every widget and effect is optional.
class FuelStationTrigger : public Component {
public:
    float pricePerLiter = 5;
    float refillLitersPerSecond = 10;
    float maxSpeedToRefuel = 0.5f;  ///< m/s.
    bool requireEngineOff = false;
    bool logToConsole = true;  ///< For the drain test only.

    Ref<SceneObject> refuelUIPanel;
    Ref<Slider> fuelProgressBar;
    Ref<Label> currentFuelText;
    Ref<Label> costPerSecondText;
    Ref<Label> totalCostText;
    Ref<Image> fillGlowEffect;
    Ref<ParticleSystem> coinBurstEffect;
    Ref<Label> notEnoughCoinsText;  ///< Shows all three pop messages.
    Ref<AudioSource> pumpSound;     ///< Plays while fuel flows.
    float messageCooldownTime = 3.5f;

    /// A developer's aid: the key drains the player's tank.
    Key drainFuelKey = Key::X;
    float drainLitersPerSecond = 20;
    bool enableDrainTest = true;

    bool IsRefueling() const { return isRefueling; }
    /// Every tank knows its full capacity and takes litres.
    static bool HasMaxCapacityProperty() { return true; }
    static bool HasRefillLitersMethod() { return true; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static SceneObject& GetRoot(const Collider& collider);
    void DrainTest() const;
    void ResetVisit();
    bool IsSlowEnough(const SceneObject& bus);
    bool IsEngineAllowed(const Ostrel_FuelTank& tank) const;
    bool HasRoom(const Ostrel_FuelTank& tank);
    float AffordableLiters(const Ostrel_FuelTank& tank, const PlayerCoins& wallet);
    void Sell(float liters, Ostrel_FuelTank& tank, PlayerCoins& wallet);
    void Charge(int cost, PlayerCoins& wallet);
    void FinishFilling(const Ostrel_FuelTank& tank);
    void EndRefueling();

    Routine UpdateRefuelUI(Ref<Ostrel_FuelTank> tank, Ref<PlayerCoins> wallet, float maxCapacity);
    void ShowLevel(float liters, float maxCapacity) const;
    void ShowTankFullMessage() const;
    void ShowNotEnoughCoinsMessage();
    void ShowStopVehicleMessage();
    void ShowMessage(const char* text, Color color) const;
    /// False while it is still running.
    bool BeginCooldown(RoutineHandle& cooldown);

    bool isRefueling = false;
    bool tankFullMessageShown = false;
    int sessionTotalCost = 0;
    float flowsUntil = 0;
    bool wasFlowing = false;
    RoutineHandle uiUpdateCoroutine;
    /// A message is not repeated while its cooldown runs.
    RoutineHandle notEnoughCoinsCooldown;
    RoutineHandle stopVehicleCooldown;
};

}  // namespace busline
