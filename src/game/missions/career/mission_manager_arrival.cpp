/*
 * Ends a route: stops the bus at its end stop, lets passengers off, pays, shows the summary and
 * moves on to the next route or the final celebration. `WatchEndStops` starts
 * `EndMissionSequence`, which takes the state from `DrivingToEnd` through `DeboardingAtEnd` to
 * `Summary` and awaits `ShowSummary` and `GoOnToNextRoute` in turn. `endingNow` stays set
 * throughout, which also keeps the start stop's watcher quiet although the next route may already
 * be armed. Payment comes before the summary, which displays its figures.
 */
#include "engine/device/device.h"
#include "engine/ui/slider.h"
#include "game/missions/career/mission_manager.h"
#include "game/missions/summary/mission_summary_ui.h"
#include "game/playerdata/ads/reward_ad_manager.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/level_system.h"
#include "game/playerdata/progress/progress_keys.h"
#include "kits/minimap/route_display.h"

namespace busline {
namespace {

/// A route is paid for a distance drawn from this range, however far the bus went.
constexpr float kLeastKilometres = 10;
constexpr float kMostKilometres = 20;
constexpr float kFullBarTime = 0.2f;
constexpr float kHandBackDelay = 0.1f;
constexpr float kDropHeight = 2;

/// The notice of the next route states a distance on a scale of its own.
float NoticeKilometres(const RouteData& route) {
    // Stops 3000 m apart are announced as 6 km. Results are kept within 1 to 25, and 0 stands for
    // a stop that was not found.
    constexpr float kMetresPerKilometre = 500;
    const SceneObject* start = BusStop::FirstWithId(route.startStopId);
    const SceneObject* end = BusStop::FirstWithId(route.endStopId);
    return start && end ? Clamp(Distance(start->Position(), end->Position()) / kMetresPerKilometre, 1, 25) : 0;
}

std::string NameOr(const SceneObject* stop, const char* whenMissing) {
    return stop ? BusStop::DisplayName(*stop) : whenMissing;
}

// Uses one way or the other, never both: with a `RewardAdManager` the coins are only set as
// pending, and the balance is changed directly only without one.
void PayCoins(int coins) {
    if (RewardAdManager* offer = RewardAdManager::Instance()) {
        offer->SetPendingCoins(coins);
        return Log::Info("[MissionManager] 💰 Pending coins set: {} (can be 2x with ad)", coins);
    }
    Log::Warning("[MissionManager] RewardAdManager not found! Adding coins directly.");
    if (LiveDataManager* live = LiveDataManager::Instance()) live->ModifyCoins(coins);
}

}  // namespace

// Works with two rings. With the default 5 and 2.5, a bus 4 m away is merely near, while one 2 m
// away is braked and may end the route.
void MissionManager::WatchEndStops() {
    if (endingNow) return;
    if (GetClosestDistance(endStops) > stopRadius) {
        // Cleared only outside the larger ring, so a bus wavering around the inner one is not
        // braked again and again.
        hasAppliedEndBrake = false;
        return;
    }
    // Being within `stopRadius` proves that both a stop and a bus exist, so the dereference below
    // holds.
    activeEndStop = GetClosestStop(endStops);
    if (DistanceFromBus(*activeEndStop) > centerTolerance) return;

    // Measured before braking, which may bring the speed to zero. A bus arriving at 5 m/s is
    // stopped now, and the ending starts on a later frame, once it is measured below 1 m/s.
    const bool isSlow = BusSpeed() < kStandingSpeed;
    if (!std::exchange(hasAppliedEndBrake, true)) {
        ApplyHardStop();
        Log::Info("[MissionManager] 🛑 Force braking at END center");
    }
    if (isSlow) Start(EndMissionSequence());
}

void MissionManager::OnMissionComplete() const {
    if (currentRoute) Log::Info("✅ Mission Complete! Reached: {}", currentRoute->endStopId);
}

Routine MissionManager::EndMissionSequence() {
    ShowLoadingUI(true);
    Start(AnimateLoadingBar());
    // Both `WatchEndStops` and `ForceComplete` start this routine. Whichever comes second stops
    // here, ahead of the payment.
    if (endingNow || state != MissionState::DrivingToEnd) co_return;
    // Remembered to tell, after the waits below, whether a restart has loaded another route.
    const int version = routeVersion;
    endingNow = true;
    const Hold ending([this] { endingNow = false; });
    state = MissionState::DeboardingAtEnd;
    if (minimapRoutes && minimapRoutes->IsShowingRoute()) {
        minimapRoutes->HideRoute();
        Log::Info("[MissionManager] 🗺️ GPS Route display stopped");
    }
    ToggleBusControl(false);
    // Returns the bus and the HUD if the routine ends before `HandOver`. Past that call, this duty
    // lies with whatever comes next.
    Hold bus([this] {
        ShowLoadingUI(false);
        ToggleBusControl(true);
        ToggleHUD(true);
    });
    co_await Seconds(endWaitTime);

    const RouteRewards rewards = PayRoute();
    DespawnEndMarker();
    state = MissionState::Summary;
    if (summaryUI) {
        co_await ShowSummary(rewards, activeEndStop ? activeEndStop.Get() : GetCurrentEndPoint());
    } else {
        Log::Error("[MissionManager] summaryUI not found – cannot show Mission Complete UI.");
        ShowLoadingUI(false);
    }
    // If a restart during the summary has reloaded route 0, going on would replace it with route
    // 1.
    if (version == routeVersion) co_await GoOnToNextRoute();
    // The next route, the last panel's buttons or a restart give the bus back.
    bus.HandOver();
}

// Draws the distance, takes the time since boarding began and turns both into rewards, which are
// booked here and returned for the summary.
RouteRewards MissionManager::PayRoute() {
    const float kilometres = Random().Range(kLeastKilometres, kMostKilometres);
    // Reading the start time also resets it to -1, so it must be read just once. Started at 100 s
    // and paid at 340 s, a route took 240 s, logged as 4.00 min.
    const float seconds = std::max(0.0f, Time::Now() - std::exchange(missionStartTime, -1));
    Log::Info("[MissionTimer] Duration = {:.2f} min (sec={:.2f})", seconds / 60, seconds);

    const RouteRewards rewards = RewardsForRoute(kilometres, seconds, baseMissionXP, perKmXP);
    PayCoins(rewards.coins);
    if (LevelSystem* levels = LevelSystem::Instance()) levels->AddXP(rewards.xp);
    if (LiveDataManager* live = LiveDataManager::Instance()) live->AddXP(rewards.xp);

    Log::Info("[MissionManager] 📊 Mission Complete:");
    Log::Info("  Distance: {:.0f}m", kilometres * 1000);
    Log::Info("  Time: {:.2f} min", seconds / 60);
    Log::Info("  Stars: {}", rewards.stars);
    Log::Info("  Coins Earned: {} 💰", rewards.coins);
    Log::Info("  XP Earned: {} ⭐", rewards.xp);
    return rewards;
}

// Awaited by `EndMissionSequence`, so the chain moves on only after the player is done with the
// summary and the progress is saved.
Routine MissionManager::ShowSummary(RouteRewards rewards, Ref<SceneObject> finalEnd) {
    if (!summaryUI->panelRoot) summaryUI->panelRoot = summaryUI->Owner();
    ToggleHUD(true);
    // `currentRouteIndex` still names the finished route. After the last one `next` is null, and
    // the summary gets an empty name and 0 km.
    const RouteData* next = RouteAt(currentRouteIndex + 1);
    const std::string nextEnd = next ? NameOr(BusStop::FirstWithId(next->endStopId), "") : "";
    const float nextKilometres = next ? NoticeKilometres(*next) : 0;
    // `AnimateLoadingBar` stops short of full. This fills the bar and leaves it visible for a
    // moment before the panel goes.
    SetValue(loadingProgressBar, 1);
    co_await Seconds(kFullBarTime);

    ShowLoadingUI(false);
    co_await summaryUI->ShowAndWait(NameOr(activeStartStop, "—"), NameOr(finalEnd, "—"), rewards.durationSeconds,
                                    rewards.coins, rewards.xp, rewards.stars, nextEnd, nextKilometres);

    ShowLoadingUI(false);
    Device::Get().Vibrate();
    // The number saved is the index of the route to come: finishing route 0 stores 1, and
    // finishing the last of three stores 3, one past the end.
    Log::Info("[MissionManager] 💾 Forcing immediate backend save...");
    // Ahead of the commit, which sends it to the server with the rest of the profile.
    kLastMission.SetAndSave(currentRouteIndex + 1);
    if (LiveDataManager* live = LiveDataManager::Instance()) live->CommitNow();
}

Routine MissionManager::GoOnToNextRoute() {
    ClearMarkers();
    missionInProgress = false;
    LoadRouteByIndex(currentRouteIndex + 1);
    // No route means the chain is done. The bus is not released here, as `FinishChain` decides
    // about that.
    if (!currentRoute) co_return FinishChain();

    InitRoute();
    Log::Info("[MissionManager] ✅ Next mission loaded: {} → {}", currentRoute->startStopId, currentRoute->endStopId);
    co_await Seconds(kHandBackDelay);

    ToggleBusControl(true);
    ToggleHUD(true);
    // Chained routes often start where the last one ended. With the default delay, boarding is
    // requested 0.1 + 0.25 = 0.35 s after arming. `StartMissionSequence` checks the state itself,
    // so a request that comes too late has no effect.
    if (!chainAtEndPoint || !autoStartNextIfPlayerIsAtStart || !IsPlayerAtStart()) co_return;
    co_await Seconds(autoStartNextDelay);
    Start(StartMissionSequence());
}

// With a panel, the bus stays held and the HUD hidden until one of its buttons is used. Without
// one there are no such buttons, so both are given back at once.
void MissionManager::FinishChain() {
    Log::Info("[MissionManager] 🎉 All missions completed!");
    if (!allMissionsCompletePanel) {
        Log::Warning("[MissionManager] allMissionsCompletePanel not assigned!");
        ToggleBusControl(true);
        return ToggleHUD(true);
    }
    allMissionsCompletePanel->SetActive(true);
    ToggleHUD(false);
    // The handle is kept so that a restart or the way to the menu can stop the loop.
    Restart(celebration, ContinuousCelebrationLoop());
}

// Refused in other states: a sequence is already running during boarding, deboarding and the
// summary, and no route is armed before that.
void MissionManager::DEBUG_ForceCompleteMission() {
    if (state != MissionState::Armed && state != MissionState::DrivingToEnd)
        return Log::Warning("[MissionManager] Can't force complete - no active mission!");
    Log::Info("[MissionManager] 🚀 FORCE COMPLETING MISSION...");
    Start(ForceComplete());
}

Routine MissionManager::ForceComplete() {
    if (const SceneObject* end = GetCurrentEndPoint(); end && playerBus) {
        // At 2 m above the stop the bus is still within the default `centerTolerance` of 2.5, so
        // it counts as arrived.
        playerBus->SetPosition(end->Position() + kUp * kDropHeight);
        Log::Info("[MissionManager] Teleported bus to end stop");
    }
    // `EndMissionSequence` accepts no other state. From `Armed` this skips boarding altogether.
    state = MissionState::DrivingToEnd;
    co_await NextFrame();
    Start(EndMissionSequence());
}

}  // namespace busline
