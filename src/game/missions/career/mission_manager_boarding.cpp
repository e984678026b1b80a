/*
 * Brings an armed route to the point of driving: brakes the bus at the start stop, boards the
 * passengers and sets up the way to the end. `WatchStartStop`, run on each frame while armed, and
 * `TryStartMission`, for requests from elsewhere, both lead to `StartMissionSequence`, whose first
 * check admits one at a time. That sequence holds the bus in `BoardingAtStart` and finally calls
 * `Depart`, which sets `DrivingToEnd` and gives the bus back. It compares `routeVersion` after its
 * wait, because a restart can change the route meanwhile.
 */
#include "game/bus/cameras/follow_camera_controller.h"
#include "game/missions/career/mission_manager.h"
#include "game/missions/passengers/bus_door_controller.h"
#include "game/missions/passengers/bus_stop_passenger_spawner.h"
#include "game/missions/passengers/bus_stop_passengers.h"
#include "game/missions/stops/mission_triggers.h"
#include "kits/minimap/route_display.h"

namespace busline {
namespace {

constexpr float kCreepSpeed = 0.1f;  ///< m/s. A slower bus needs no braking.
constexpr float kAutoBrakeTime = 0.5f;
constexpr float kLastStepsTime = 0.3f;      ///< From the camera's turning back to the closing of the doors.
constexpr float kStartRequestReach = 1.2f;  ///< Times `stopRadius`.

/// Has that part of each stop act, and logs it.
template <class Part>
void AtEachStop(const StopList& stops, void (Part::*act)(), std::string_view deed) {
    if (!stops) return;
    for (SceneObject* stop : *stops) {
        // Searches inactive children too, and a stop without that part is skipped without a log.
        Part* part = stop->GetInChildren<Part>(Inactive::Include);
        if (!part) continue;
        (part->*act)();
        Log::Info("[MissionManager] {} at: {}", deed, stop->Name());
    }
}

}  // namespace

void MissionManager::WatchStartStop() {
    // The route before has yet to hand the bus back, which would release it in the middle of boarding.
    if (startingNow || endingNow) return;
    const float distance = DistanceFromBus(*activeStartStop);
    // Only leaving the larger ring permits another automatic braking, so the bus is braked once
    // per visit and can then drive away.
    if (distance > stopRadius) hasAppliedCenterBrake = false;
    if (distance > centerTolerance) return;

    const float speed = BusSpeed();
    // With the defaults, a bus at 2 m/s is braked, one at 5 m/s rolls through, and one at 0.05 m/s
    // needs no brake.
    if (autoBrakeAtCenter && !hasAppliedCenterBrake && speed > kCreepSpeed && speed <= brakingSpeedThreshold) {
        ApplyHardStop();
        hasAppliedCenterBrake = true;
        Log::Info("[MissionManager] Auto-braking at center");
        Start(ReleaseBrakeAfterDelay(kAutoBrakeTime));
    }
    // Uses the speed from before the braking above: a bus at 2 m/s boards on a later frame, one at
    // 0.5 m/s on this one.
    if (speed < kStandingSpeed) Start(StartMissionSequence());
}

Routine MissionManager::ReleaseBrakeAfterDelay(float delay) {
    co_await Seconds(delay);
    // Boarding may have begun during the delay. Releasing then would loosen the brakes that hold
    // the bus at the stop.
    if (state != MissionState::Armed) co_return;
    ReleaseHardStop();
    Log::Info("[MissionManager] Released auto-brake");
}

void MissionManager::TryStartMission() {
    // `missionInProgress` is set only on departure, so a request during boarding passes here and
    // is turned away by `StartMissionSequence`.
    if (missionInProgress || !activeStartStop || !playerBus) return;
    if (passengerConnector) passengerConnector->NotifyMissionStarted();
    const float distance = DistanceFromBus(*activeStartStop);
    // More generous than the watcher: with the default radius of 5 the request is accepted up to 6
    // m from the stop.
    if (distance <= kStartRequestReach * stopRadius) {
        Start(StartMissionSequence());
    } else {
        Log::Info("[MissionManager] Too far from START to begin. Dist={:.1f} / req≤{}", distance, stopRadius);
    }
}

Routine MissionManager::StartMissionSequence() {
    // The state changes to `BoardingAtStart` below, so repeated starts from the frame watcher or a
    // request end here.
    if (startingNow || state != MissionState::Armed) co_return;
    missionStartTime = Time::Now();
    Log::Info("[MissionTimer] Started at {:.2f}s", missionStartTime);
    const int version = routeVersion;
    hasAppliedCenterBrake = hasAppliedEndBrake = false;
    startingNow = true;
    const Hold starting([this] { startingNow = false; });
    ToggleBusControl(false);
    ToggleHUD(false);
    state = MissionState::BoardingAtStart;
    kIsBoardingActive.Set(1);
    // Covers a routine that ends before departure: the boarding flag is cleared and the player
    // gets the bus and the HUD back.
    Hold bus([this] {
        kIsBoardingActive.Set(0);
        ToggleBusControl(true);
        ToggleHUD(true);
    });
    Log::Info("[MissionManager] 📢 Boarding started - camera should animate");
    AtEachStop(startStops, &BusStopPassengerSpawner::SpawnPassengers, "Spawned passengers");
    // Gives the newly spawned passengers a frame before their queues are told to board.
    co_await NextFrame();

    AtEachStop(startStops, &BusStopPassengers::StartBoardingAll, "Started boarding");
    if (doorController) doorController->OpenAllDoors();
    co_await Seconds(startWaitTime);

    // If a restart has loaded a route during the wait, departing would set `DrivingToEnd` on a
    // route that nobody has boarded. With the defaults, an undisturbed departure comes 3 + 0.3 =
    // 3.3 s after the doors open.
    if (version == routeVersion) {
        kIsBoardingActive.Set(0);
        Log::Info("[MissionManager] 📢 Boarding finished - camera starting slow return");
        co_await Seconds(kLastStepsTime);
        Depart();
    }
    // Departing gave the bus back, and a route armed meanwhile has it.
    bus.HandOver();
}

void MissionManager::Depart() {
    if (doorController) doorController->CloseAllDoors();
    AtEachStop(startStops, &BusStopPassengerSpawner::DespawnPassengers, "Despawned passengers");
    DespawnStartMarker();
    SpawnEndMarker();
    // The end points must be set before `ShowRoute` below.
    ConfigureMinimapRoute();
    if (minimapRoutes) {
        minimapRoutes->ShowRoute();
        Log::Info("[MissionManager] 🗺️ GPS Route display started");
    }
    missionInProgress = true;
    // Comes before the bus is given back: under `BoardingAtStart`, `OnFrame` would go on applying
    // the brakes.
    state = MissionState::DrivingToEnd;
    ToggleBusControl(true);
    ToggleHUD(true);
}

// Aims at the end stop closest to the bus at this moment and does not follow later changes. If
// anything is missing it returns with the display's end points untouched.
void MissionManager::ConfigureMinimapRoute() {
    if (!minimapRoutes) minimapRoutes = FindFirst<RouteDisplay>();
    if (!minimapRoutes) return Log::Warning("[MissionManager] No route display found in the scene");
    if (!playerBus) return Log::Warning("[MissionManager] Player bus not found, cannot configure route");
    SceneObject* end = GetCurrentEndPoint();
    if (!end) return Log::Warning("[MissionManager] No end stop available");
    minimapRoutes->startingPoint = playerBus;
    minimapRoutes->destinationPoint = end;
    Log::Info("[MissionManager] 🗺️ Route configured: {} → {}", playerBus->Name(), end->Name());
}

}  // namespace busline
