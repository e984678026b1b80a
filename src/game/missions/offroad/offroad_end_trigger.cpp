/*
 * Ends the off-road run when the player's bus enters: it brakes the bus, stops the timer, turns
 * the time into stars and the stars into coins and XP, credits them, shows the result and then
 * asks for a save. Real and simulated finishes share one routine and differ in where the time
 * comes from. The flag fired lets one finish through until ResetTrigger clears it.
 */
#include "game/missions/offroad/offroad_end_trigger.h"

#include "game/bus/player_bus.h"
#include "game/missions/offroad/offroad_ads.h"
#include "game/missions/offroad/offroad_mission_summary_ui.h"
#include "game/missions/offroad/offroad_mission_timer.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/level_system.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

// The clamp keeps the result between 0 and one less than the most, so out-of-range star counts
// cannot raise a reward or lead outside the table of test times.
int StarsMissed(int stars) { return ResultPanel::kMostStars - Clamp(stars, 1, ResultPanel::kMostStars); }

/// The result screen covers the controls, and the road ends soon after the line.
void BringToRest(CarController& bus) {
    constexpr float kBrakeShare = 0.7f;
    bus.SetEnabled(false);
    for (const CarController::Wheel& wheel : bus.wheels) {
        // Straight wheels keep the bus from curving off while it brakes.
        wheel.collider->steerAngle = 0;
        wheel.collider->brakeTorque = bus.brakeTorque * kBrakeShare;
    }
}

float StopTimer() {
    if (OffroadMissionTimer* timer = OffroadMissionTimer::Instance()) return timer->StopMission();
    Log::Warning("[OffroadEndTrigger] OffroadMissionTimer not found! Using 0 seconds.");
    return 0;
}

}  // namespace

// The limits are tested from the shortest up and are inclusive, so they must ascend. With the
// defaults, 180 seconds earn 5 stars, 180.5 earn 4, and anything over 270 still earns 1.
int OffroadEndTrigger::CalculateStars(float seconds) const {
    if (seconds <= fiveStarTime) return 5;
    if (seconds <= fourStarTime) return 4;
    if (seconds <= threeStarTime) return 3;
    return seconds <= twoStarTime ? 2 : 1;
}

int OffroadEndTrigger::CalculateCoins(int stars) const {
    // With the defaults, 3 stars are 2 short of five, so they pay 1500 - 2 * 200 = 1100 coins.
    return fiveStarCoins - StarsMissed(stars) * coinsDeductionPerStar;
}
int OffroadEndTrigger::CalculateXP(int stars) const { return fiveStarXP - StarsMissed(stars) * xpDeductionPerStar; }

void OffroadEndTrigger::OnPlayerEnter() {
    // The flag is set in the same step that tests it, so entering again neither stops the timer
    // nor pays a second time.
    if (std::exchange(fired, true)) return;
    if (auto* bus = FindOnPlayerBus<CarController>()) BringToRest(*bus);
    // The timer is stopped before the routine starts, so the score does not include time spent on
    // the result screen.
    Start(EndMissionRoutine(StopTimer(), "Mission Complete!"));
}

Routine OffroadEndTrigger::EndMissionRoutine(float seconds, std::string_view headline) {
    const int stars = CalculateStars(seconds);
    const int coins = CalculateCoins(stars);
    const int xp = CalculateXP(stars);
    Log::Info("[OffroadEndTrigger] {}", headline);
    Log::Info("  Time: {:.2f}s ({:.2f} min)", seconds, seconds / 60);
    Log::Info("  Stars: {}", stars);
    Log::Info("  Coins: {}", coins);
    Log::Info("  XP: {}", xp);
    // Crediting comes before the panel, so the offer already holds the pending coins when the
    // result is shown.
    Credit(coins, xp);

    if (!summaryUI) co_return Log::Error("[OffroadEndTrigger] summaryUI not assigned!");
    if (!summaryUI->panelRoot) summaryUI->panelRoot = summaryUI->Owner();
    co_await summaryUI->ShowAndWait(startPoint, endPoint, seconds, coins, xp, stars);

    Log::Info("[OffroadEndTrigger] 💾 Forcing immediate backend save...");
    // The save waits for the panel to finish, so changes made to the live data meanwhile are
    // included.
    if (LiveDataManager* live = LiveDataManager::Instance()) live->CommitNow();
}

void OffroadEndTrigger::Credit(int coins, int xp) const {
    LiveDataManager* live = LiveDataManager::Instance();
    // The coins take one of two ways: they wait in the offer, or go straight to the live data when
    // there is no offer. Doing both would pay twice.
    if (offroadads* offer = offroadads::Instance()) {
        offer->SetPendingCoins(coins);
        Log::Info("[OffroadEndTrigger] 💰 Pending coins set: {} (can be 2x with ad)", coins);
    } else {
        Log::Warning("[OffroadEndTrigger] offroadads not found! Adding coins directly.");
        if (live) live->ModifyCoins(coins);
    }
    if (LevelSystem* levels = LevelSystem::Instance()) levels->AddXP(xp);
    if (!live) return;
    live->AddXP(xp);
    live->SetDistance(RoundToInt(distanceKm));
}

void OffroadEndTrigger::SimulateMissionEnd(float simulatedTimeSeconds) {
    if (std::exchange(fired, true))
        return Log::Warning("[OffroadEndTrigger] Mission already ended! Reset to test again.");
    Log::Info("[OffroadEndTrigger] 🧪 SIMULATING mission end with time: {:.2f}s ({:.2f} min)", simulatedTimeSeconds,
              simulatedTimeSeconds / 60);
    // The timer's own result is ignored here, because the simulated time is the one to be scored.
    if (OffroadMissionTimer* timer = OffroadMissionTimer::Instance()) timer->StopMission();
    Start(EndMissionRoutine(simulatedTimeSeconds, "🧪 SIMULATION Results:"));
}

void OffroadEndTrigger::SimulateMissionEndWithStars(int targetStars) {
    constexpr float kSpare = 10;
    constexpr float kOverdue = 30;
    // The index is the number of stars missed. The defaults give 170, 200, 230, 260 and 300
    // seconds for five stars down to one. Neighbouring limits must lie more than 10 seconds apart,
    // or a test time would earn the next higher rating.
    const float times[]{fiveStarTime - kSpare, fourStarTime - kSpare, threeStarTime - kSpare, twoStarTime - kSpare,
                        twoStarTime + kOverdue};
    const int missed = StarsMissed(targetStars);
    Log::Info("[OffroadEndTrigger] 🧪 SIMULATING {}-star mission", ResultPanel::kMostStars - missed);
    SimulateMissionEnd(times[missed]);
}

void OffroadEndTrigger::ButtonTestStars(int stars) {
    Log::Info("[OffroadEndTrigger] 🔘 Button: Testing {}-star mission", stars);
    SimulateMissionEndWithStars(stars);
}

void OffroadEndTrigger::ResetTrigger() {
    // Only the flag is cleared. The stopped timer, the braked bus and the rewards already credited
    // stay as they are.
    fired = false;
    Log::Info("[OffroadEndTrigger] ✅ Trigger reset - ready to test again!");
}

void OffroadEndTrigger::ButtonReset() {
    Log::Info("[OffroadEndTrigger] 🔘 Button: Reset trigger");
    ResetTrigger();
}

}  // namespace busline
