/*
 * Takes a route from the town's chain to the point where it can be driven, and handles restarting
 * and leaving. `OnStart` copies route 0 into `currentRoute`, `InitializeAfterRegistry` polls until
 * both of its stop ids resolve, and `InitRoute` then fills the stop lists and sets `Armed`. From
 * there `OnFrame` picks the frame's work by `state`: watching the start stop, watching the end
 * stops or holding the brakes. `InitRoute` works on `currentRoute`, so `LoadRouteByIndex` has to
 * come first.
 */
#include "game/missions/career/mission_manager.h"

#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "game/missions/nearest.h"
#include "game/missions/passengers/bus_stop_passenger_spawner.h"
#include "game/missions/passengers/bus_stop_passengers.h"
#include "game/missions/stops/mission_triggers.h"
#include "game/shell/scene_names.h"

namespace busline {
namespace {

// Counted in frames, so the longest wait follows the frame rate: about 5 s at 60 frames per
// second, 10 s at 30.
constexpr int kStopWaitFrames = 300;
constexpr int kFramesPerStatus = 10;
constexpr float kLoadedNoticeTime = 0.5f;
constexpr float kFailedNoticeTime = 2;

// An unset list means that the id is unknown. `role` only words the log.
StopList FindStops(const std::string& id, std::string_view role) {
    StopList stops = BusStop::WithId(id);
    if (stops) {
        Log::Info("[MissionManager] Found {} {} stop(s) for ID: {}", stops->size(), role, id);
    } else {
        Log::Error("❌ No {} stops found for ID: {}", role, id);
    }
    return stops;
}

// Dereferences the list unchecked, so call it only once the list is known to be set. A stop that
// already has a spawner keeps it, so arming several routes through one stop does not pile up
// spawners.
void EnsureSpawners(const StopList& stops, std::string_view role) {
    for (SceneObject* stop : *stops) {
        if (stop->Get<BusStopPassengerSpawner>()) continue;
        stop->Add<BusStopPassengerSpawner>();
        Log::Info("[MissionManager] Added spawner to {} stop: {}", role, stop->Name());
    }
}

}  // namespace

void MissionManager::OnStart() {
    // Leaves before any route is loaded or routine started, so free driving has no mission state
    // at all.
    if (kDisableMissions.Get() == 1) return Owner().SetActive(false);
    LoadRouteByIndex(0);
    // Needs the route loaded above: without a `currentRoute` the routine ends at once.
    Start(InitializeAfterRegistry());
    EnsureAutoRefs();
    // The call above tries once straight away. This keeps trying for a bus or HUD that appears
    // later.
    Start(AutoWireRoutine());
    passengerConnector = Owner().Get<MissionPassengerConnector>();
    if (btnRestartMissions) btnRestartMissions->Clicked.Add(this, &MissionManager::RestartAllMissions);
    if (btnMainMenu) btnMainMenu->Clicked.Add(this, &MissionManager::GoToMainMenu);
    SetActive(allMissionsCompletePanel, false);
    ShowLoadingUI(false);
}

void MissionManager::OnFrame() {
    // The watchers below dereference the bus and `activeStartStop` without checks of their own and
    // rely on this line.
    if (!currentRoute || !playerBus || !activeStartStop || !HasStops(endStops)) return;
    switch (state) {
        case MissionState::Armed: return WatchStartStop();
        case MissionState::DrivingToEnd: return WatchEndStops();
        // The brakes are applied anew on each frame of boarding and deboarding, so wheel torque
        // set by other code in between does not last.
        case MissionState::BoardingAtStart:
        case MissionState::DeboardingAtEnd: return ApplyHardStop();
        case MissionState::Uninitialized:
        case MissionState::Summary: return;
    }
}

int MissionManager::RouteCount() const {
    return missionDatabase ? static_cast<int>(missionDatabase->availableRoutes.size()) : 0;
}

bool MissionManager::IsMissionActive() const {
    return state == MissionState::DrivingToEnd || state == MissionState::DeboardingAtEnd;
}

SceneObject* MissionManager::GetClosestStop(const StopList& stops) const {
    if (!HasStops(stops)) return nullptr;
    return playerBus ? NearestTo(playerBus->Position(), *stops) : stops->front().Get();
}

// The huge value for a missing stop or bus lets callers compare with a radius directly:
// `WatchEndStops` simply sees it as out of reach.
float MissionManager::GetClosestDistance(const StopList& stops) const {
    const SceneObject* closest = GetClosestStop(stops);
    return closest && playerBus ? DistanceFromBus(*closest) : kFloatMax;
}

bool MissionManager::IsPlayerAtStart() const {
    return playerBus && activeStartStop && DistanceFromBus(*activeStartStop) <= stopRadius;
}

// Points into the database's vector, so the result is good only while that vector is unchanged.
// `LoadRouteByIndex` keeps a copy instead.
const RouteData* MissionManager::RouteAt(int index) const {
    return index >= 0 && index < RouteCount() ? &missionDatabase->availableRoutes[index] : nullptr;
}

// An index past the end empties `currentRoute`, which `GoOnToNextRoute` reads as the end of the
// chain. With three routes, index 2 loads the last one and index 3 finishes. `currentRouteIndex`
// and `routeVersion` then keep their values.
void MissionManager::LoadRouteByIndex(int index) {
    const RouteData* route = RouteAt(index);
    if (!route) {
        currentRoute.reset();
        return Log::Info("✅ All missions completed!");
    }
    currentRouteIndex = index;
    currentRoute = *route;
    // Counts loads rather than routes, so even reloading route 0 while on route 0 is noticed by a
    // sequence that remembered the older number.
    ++routeVersion;
    Log::Info("[MissionManager] Loaded route #{}: {} → {}", index, route->startStopId, route->endStopId);
}

Routine MissionManager::InitializeAfterRegistry() {
    if (!currentRoute) co_return;
    // A copy, because `currentRoute` can be replaced or reset while this routine is suspended, and
    // `isReady` refers to these ids on every frame.
    const RouteData route = *currentRoute;
    const auto isReady = [&] {
        return BusStop::FirstWithId(route.startStopId) && BusStop::FirstWithId(route.endStopId);
    };
    SetActive(missionLoadingPanel, true);
    SetText(loadingStatusText, "Loading mission...");
    co_await NextFrame();

    // Ends early once both stops resolve. The bar moves every frame and the text every tenth:
    // frame 150 of 300 sets the bar to 0.5.
    for (int frame = 1; frame <= kStopWaitFrames && !isReady(); ++frame) {
        const float fraction = static_cast<float>(frame) / kStopWaitFrames;
        if (frame % kFramesPerStatus == 0) SetText(loadingStatusText, "Loading mission... " + PercentText(fraction));
        SetValue(loadingProgressBar, fraction);
        co_await NextFrame();
    }

    // Asked again because the loop also ends when its frames run out.
    if (isReady()) {
        SetText(loadingStatusText, "Mission loaded! ✓");
        co_await Seconds(kLoadedNoticeTime);
        InitRoute();
    } else {
        SetText(loadingStatusText, "⚠️ Failed to load mission stops!");
        Log::Error("[MissionManager] Timed out waiting for stops. Missing: start({}), end({})", route.startStopId,
                   route.endStopId);
        co_await Seconds(kFailedNoticeTime);
    }
    SetActive(missionLoadingPanel, false);
}

void MissionManager::InitRoute() {
    if (!currentRoute) return;
    // Both lists still hold the previous route's stops here. Once they are reassigned below, those
    // passengers can no longer be reached through them. On the first run the lists are unset and
    // nothing happens.
    ClearPassengersFromStops(startStops);
    ClearPassengersFromStops(endStops);
    startStops = FindStops(currentRoute->startStopId, "start");
    if (!startStops) return;
    endStops = FindStops(currentRoute->endStopId, "end");
    if (!endStops) return;
    // An unset list and a set but empty one are different cases; the checks above catch only the
    // first.
    if (startStops->empty() || endStops->empty()) return Log::Error("❌ Could not find bus stops for route.");

    // Must precede `SpawnStartMarker`, which places the marker at this stop.
    activeStartStop = GetClosestStop(startStops);
    EnsureSpawners(startStops, "start");
    EnsureSpawners(endStops, "end");
    ClearMarkers();
    SpawnStartMarker();
    missionInProgress = false;
    state = MissionState::Armed;
    Log::Info("[MissionManager] 🚍 Armed: {} → END ({} possible stops)", activeStartStop->Name(), endStops->size());
    // Raised last, so that listeners find the stops, the marker and the `Armed` state already in
    // place.
    RouteInitialized.Raise();
}

void MissionManager::ClearPassengersFromStops(const StopList& stops) {
    if (!stops) return;
    for (SceneObject* stop : *stops) {
        if (auto* spawner = stop->Get<BusStopPassengerSpawner>()) {
            spawner->DespawnPassengers();
            Log::Info("[MissionManager] Despawned passengers from: {}", stop->Name());
        }
        // Looked up separately from the spawner, since a stop may have one without the other.
        if (auto* queue = BusStopPassengers::Of(*stop)) queue->ForceUnregisterAll();
    }
}

// Puts the chain back to route 0. The state stays `Uninitialized` until the stops have been found
// again, so `OnFrame` does nothing meanwhile, and loading the route raises `routeVersion` for
// sequences that are still suspended.
void MissionManager::RestartAllMissions() {
    Log::Info("[MissionManager] 🔄 Restarting all missions...");
    celebration.Stop();
    SetActive(allMissionsCompletePanel, false);
    state = MissionState::Uninitialized;
    startingNow = endingNow = hasAppliedCenterBrake = missionInProgress = false;
    ClearMarkers();
    currentRouteIndex = 0;
    LoadRouteByIndex(0);
    Start(InitializeAfterRegistry());
    ToggleBusControl(true);
    ToggleHUD(true);
    Log::Info("[MissionManager] ✅ Restarted - first mission loaded!");
}

void MissionManager::GoToMainMenu() {
    Log::Info("[MissionManager] 🏠 Loading Main Menu...");
    celebration.Stop();
    ClearMarkers();
    ToggleBusControl(true);
    Scenes::Load(kMenuScene);
}

void MissionManager::UI_RestartAllMissions() {
    Log::Info("[MissionManager] 🔄 UI Button: Restart All Missions clicked!");
    RestartAllMissions();
}

void MissionManager::UI_GoToMainMenu() {
    Log::Info("[MissionManager] 🏠 UI Button: Main Menu clicked!");
    GoToMainMenu();
}

}  // namespace busline
