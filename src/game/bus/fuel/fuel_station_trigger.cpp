/*
 * Runs a visit to the pump. Entering the volume syncs the wallet, clears the visit's totals and
 * opens the panel; each step inside it then passes through checks on speed, engine, tank room and
 * money before Sell moves a little fuel and Charge takes the coins. Charge also marks the filling
 * as begun, which HasRoom, AffordableLiters and Sell consult to tell a fresh visit from one under
 * way. Leaving the volume, or a full tank, ends the filling.
 */
#include "game/bus/fuel/fuel_station_trigger.h"

#include "game/bus/player_bus.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/progress_keys.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

/// Less than this many litres, or coins, is rounding.
constexpr float kTrace = 1e-4f;
constexpr float kLeastTopUp = 1;
constexpr int kCoinsPerParticle = 10;
constexpr int kMostParticles = 15;
constexpr float kPumpRunOn = 0.1f;

}  // namespace

void FuelStationTrigger::OnCreate() {
    if (auto* volume = Owner().Get<Collider>()) volume->isTrigger = true;
}

// A collider on a child part still leads to the bus: through its rigid body if it has one, else
// through the top of its hierarchy.
SceneObject& FuelStationTrigger::GetRoot(const Collider& collider) {
    return collider.Body() ? collider.Body()->Owner() : collider.Owner().Root();
}

void FuelStationTrigger::OnFrame() {
    if (enableDrainTest && !isRefueling && Input::IsHeld(drainFuelKey)) DrainTest();
    // Each sale moves the deadline 0.1 s ahead, so the sound bridges the gaps between sales and
    // stops soon after the last. A paused game silences it at once.
    const bool flows = Time::Now() < flowsUntil && Time::Scale() > 0;
    // The exchange makes Play and Stop run only when the flow changes, not on every frame.
    if (flows != std::exchange(wasFlowing, flows) && pumpSound) flows ? pumpSound->Play() : pumpSound->Stop();
}

void FuelStationTrigger::DrainTest() const {
    auto* tank = FindOnPlayerBus<Ostrel_FuelTank>();
    if (!tank) return;
    const float drained = drainLitersPerSecond * Time::Delta();
    tank->fuelTankCapacity = std::max(0.0f, tank->fuelTankCapacity - drained);
    if (tank->MaxCapacity() > 0) tank->fuelTankFillAmount = tank->Fraction();
    if (!logToConsole) return;
    Log::Info("[FuelStation TEST] Drained {:.2f}L, Current: {:.2f}L ({:.1f}%)", drained, tank->fuelTankCapacity,
              tank->fuelTankFillAmount * 100);
}

void FuelStationTrigger::OnTriggerEnter(Collider& other) {
    const SceneObject& bus = GetRoot(other);
    if (!bus.HasTag(kPlayerTag)) return;
    auto* tank = bus.GetInChildren<Ostrel_FuelTank>();
    auto* wallet = bus.GetInChildren<PlayerCoins>();
    if (!tank || !wallet) return;

    // Routes pay into the saved balance, which the wallet's copy has not seen.
    wallet->Coins = kCoins.GetOr(wallet->Coins);
    ResetVisit();
    // The panel has to be on before the routine below, whose loop ends as soon as it finds the
    // panel off.
    busline::SetActive(refuelUIPanel, true);
    Restart(uiUpdateCoroutine, UpdateRefuelUI(tank, wallet, tank->MaxCapacity()));
}

void FuelStationTrigger::OnTriggerExit(Collider& other) {
    if (!GetRoot(other).HasTag(kPlayerTag)) return;
    EndRefueling();
    ResetVisit();
    busline::SetActive(refuelUIPanel, false);
}

void FuelStationTrigger::ResetVisit() {
    sessionTotalCost = 0;
    tankFullMessageShown = false;
    // A cooldown left from this visit would swallow the first message of the next one.
    notEnoughCoinsCooldown.Stop();
    stopVehicleCooldown.Stop();
}

void FuelStationTrigger::OnTriggerStay(Collider& other) {
    const SceneObject& bus = GetRoot(other);
    if (!bus.HasTag(kPlayerTag)) return;
    auto* tank = bus.GetInChildren<Ostrel_FuelTank>();
    if (!tank) return Log::Info("[DIAG 2 FAIL] No Ostrel_FuelTank found on player.");
    Log::Info("[DIAG 2] Tank found - Capacity: {}, FillAmount: {}", tank->fuelTankCapacity, tank->fuelTankFillAmount);
    // Speed is tested first, so a moving bus gets the message to stop whatever its engine does.
    if (!IsSlowEnough(bus) || !IsEngineAllowed(*tank)) return;

    auto* wallet = bus.GetInChildren<PlayerCoins>();
    if (!wallet) return Log::Info("[DIAG 5 FAIL] No PlayerCoins found on player.");
    Log::Info("[DIAG 5] Wallet found - Coins: {}", wallet->Coins);
    if (!HasRoom(*tank)) return;
    if (const float liters = AffordableLiters(*tank, *wallet); liters > 0) Sell(liters, *tank, *wallet);
}

bool FuelStationTrigger::IsSlowEnough(const SceneObject& bus) {
    const auto* body = bus.Get<RigidBody>();
    const Vec3 velocity = body ? body->Velocity() : Vec3{0};
    // Comparing squares spares a root: the default limit of 0.5 m/s becomes 0.25. A bus without a
    // body counts as standing still.
    if (LengthSquared(velocity) > maxSpeedToRefuel * maxSpeedToRefuel) {
        Log::Info("[DIAG 3 FAIL] Player too fast - Speed: {:.2f} m/s (max: {})", Length(velocity), maxSpeedToRefuel);
        ShowStopVehicleMessage();
        return false;
    }
    Log::Info("[DIAG 3] Speed check passed");
    return true;
}

bool FuelStationTrigger::IsEngineAllowed(const Ostrel_FuelTank& tank) const {
    const VehicleEngine* engine = tank.Car() ? tank.Car()->GetEngine() : nullptr;
    // A tank without a car or an engine passes, since nothing can be running.
    if (requireEngineOff && engine && engine->isRunning) {
        Log::Info("[DIAG 4 FAIL] Engine is running; refuel blocked.");
        return false;
    }
    Log::Info("[DIAG 4] Engine check passed (requireEngineOff: {})", BoolText(requireEngineOff));
    return true;
}

bool FuelStationTrigger::HasRoom(const Ostrel_FuelTank& tank) {
    Log::Info("[DIAG 6] MaxCapacity calculated: {}", tank.MaxCapacity());
    Log::Info("[DIAG 7] Missing fuel: {}L, Current: {}L, Max: {}L", tank.MissingLiters(), tank.fuelTankCapacity,
              tank.MaxCapacity());
    // A paid step costs at least a whole coin, so the drops that an idling engine burns start no filling: a visit
    // begins to sell only once a litre is missing, and then fills to the brim.
    const bool startsAFill = !isRefueling && pricePerLiter > kTrace;
    // With 0.4 L missing, a paid visit does not start to sell, but one already selling goes on
    // until 0.0001 L is missing. Where fuel costs next to nothing, the small limit applies from
    // the start.
    if (tank.MissingLiters() > (startsAFill ? kLeastTopUp : kTrace)) return true;

    Log::Info("[DIAG 7 FAIL] Tank already full.");
    if (isRefueling) FinishFilling(tank);
    return false;
}

void FuelStationTrigger::FinishFilling(const Ostrel_FuelTank& tank) {
    // The flag lasts until ResetVisit, so the message comes once a visit.
    if (!std::exchange(tankFullMessageShown, true)) ShowTankFullMessage();
    // Drawn here by hand because EndRefueling stops the routine that refreshes the panel, which
    // may not have shown the last litres yet.
    ShowLevel(tank.fuelTankCapacity, tank.MaxCapacity());
    EndRefueling();
}

// Gives the litres for one step, or 0 when none can be sold. The price of a whole litre must be in
// the wallet, even though a step usually sells less.
float FuelStationTrigger::AffordableLiters(const Ostrel_FuelTank& tank, const PlayerCoins& wallet) {
    const auto coins = static_cast<float>(wallet.Coins);
    if (pricePerLiter > coins) {
        Log::Info("[FuelStation] Not enough coins to refuel even 1 liter.");
        ShowNotEnoughCoinsMessage();
        return 0;
    }
    // A price near zero would make the division blow up, so money then sets no limit.
    const float paidFor = pricePerLiter > kTrace ? coins / pricePerLiter : kFloatMax;
    // The smallest limit wins. At 10 L/s a 0.02 s step allows 0.2 L, while 7 coins at 5 a litre
    // would pay for 1.4 L.
    const float liters = std::min({refillLitersPerSecond * Time::Delta(), tank.MissingLiters(), paidFor});
    if (liters > 0) return liters;

    Log::Info("[FuelStation] Not enough coins to continue refueling.");
    ShowNotEnoughCoinsMessage();
    if (isRefueling) EndRefueling();
    return 0;
}

void FuelStationTrigger::Sell(float liters, Ostrel_FuelTank& tank, PlayerCoins& wallet) {
    Log::Info("✅ [DIAG] ALL CHECKS PASSED - ATTEMPTING REFUEL");
    const float added = tank.RefillLiters(liters);
    Log::Info("[DIAG 10] Used RefillLiters method - ActuallyAdded: {}", added);
    if (added <= 0) return Log::Info("[DIAG 10 FAIL] Refill produced 0L (check tank methods).");

    // Charged by what really went in, rounded up: 0.3 L at 5 is 1.5, so 2 coins. Taking off the
    // trace first keeps 0.2 L at 1 coin when the product lands a hair above 1. The cap keeps the
    // wallet from going below zero.
    const int cost = std::min(CeilToInt(added * pricePerLiter - kTrace), wallet.Coins);
    // Free fuel costs 0 and skips Charge, so it never sets isRefueling.
    if (cost >= 1) Charge(cost, wallet);
    flowsUntil = Time::Now() + kPumpRunOn;
    Log::Info("✅✅✅ [SUCCESS] +{:.2f}L, -{} coins. Fill {:.1f}%", added, cost, tank.Fraction() * 100);
    // Comes after Charge, so that the last figures drawn include this step's cost.
    if (isRefueling && tank.MissingLiters() <= kTrace) FinishFilling(tank);
}

void FuelStationTrigger::Charge(int cost, PlayerCoins& wallet) {
    if (LiveDataManager* live = LiveDataManager::Instance()) {
        live->ModifyCoins(-cost);
        // The live balance is changed through its manager, so the wallet's copy is lowered by hand
        // to stay level with it.
        wallet.Coins -= cost;
    } else {
        wallet.TrySpend(cost);
    }
    sessionTotalCost += cost;
    // Whole division: a step under 10 coins emits nothing, and 150 or more reach the cap of 15.
    if (coinBurstEffect) coinBurstEffect->Emit(std::min(cost / kCoinsPerParticle, kMostParticles));
    isRefueling = true;
}

void FuelStationTrigger::EndRefueling() {
    isRefueling = false;
    uiUpdateCoroutine.Stop();
}

}  // namespace busline
