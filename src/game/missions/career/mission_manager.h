#pragma once

#include <optional>

#include "game/bus/controls/shown_with_hud.h"
#include "game/missions/career/mission_database.h"
#include "game/missions/career/route_rewards.h"
#include "game/missions/stops/bus_stop.h"

namespace busline {

class BusDoorController;
class Button;
class Label;
class MissionPassengerConnector;
class MissionSummaryUI;
class RigidBody;
class RouteDisplay;
class Slider;
class WheelCollider;

/// On the object of the `MissionManager`.
inline constexpr const char* kMissionManagerTag = "missionManager";
/// 1 for free city driving.
inline const SavedKey<int> kDisableMissions{"DisableMissions_Map1", 0};

/// Plays a town's chain of routes: pull in, board, drive, arrive, get paid, go on.
/// In free city driving it switches its own object off.
class MissionManager : public Component {
public:
    enum class MissionState { Uninitialized, Armed, BoardingAtStart, DrivingToEnd, DeboardingAtEnd, Summary };

    Ref<MissionDatabase> missionDatabase;
    Ref<SceneObject> playerBus;  ///< This and the HUD are found by their tags.
    Ref<SceneObject> playerHUD;
    std::string playerTag = kPlayerTag;
    std::string hudTag = kHudTag;
    Ref<MissionSummaryUI> summaryUI;
    Ref<RouteDisplay> minimapRoutes;  ///< Found by type.

    float stopRadius = 5;
    float centerTolerance = 2.5f;  ///< Within it the bus counts as standing at the stop.
    bool autoBrakeAtCenter = true;
    float brakingSpeedThreshold = 3;  ///< m/s. A faster bus rolls through the start stop.
    float hardBrakeTorque = 10000;
    bool zeroVelOnStop = true;
    float startWaitTime = 3;
    float endWaitTime = 7;
    int baseMissionXP = 120;
    int perKmXP = 20;
    bool chainAtEndPoint = true;
    bool autoStartNextIfPlayerIsAtStart = true;
    float autoStartNextDelay = 0.25f;

    ObjectTemplate startMarkerPrefab;
    ObjectTemplate endMarkerPrefab;
    Vec3 startMarkerOffset{0, 0.5f, 0};
    Vec3 endMarkerOffset{0, 0.5f, 0};

    Ref<SceneObject> missionLoadingPanel;
    Ref<Label> loadingStatusText;
    Ref<Slider> loadingProgressBar;
    Ref<SceneObject> allMissionsCompletePanel;
    Ref<Button> btnRestartMissions;
    Ref<Button> btnMainMenu;
    float finalCelebrationLoopInterval = 1.5f;  ///< Real seconds.

    /// A route has been armed.
    static inline StaticEvent<> RouteInitialized;

    Ref<SceneObject> activeStartStop;  ///< The start stop that was closest to the bus when the route was armed.
    StopList endStops;

    MissionState State() const { return state; }
    int CurrentRouteIndex() const { return currentRouteIndex; }
    int RouteCount() const;
    /// From the end of boarding until the summary.
    bool IsMissionActive() const;
    SceneObject* GetCurrentStartPoint() const { return activeStartStop; }
    /// Follows the bus among the stops that share the end id.
    SceneObject* GetCurrentEndPoint() const { return GetClosestStop(endStops); }
    /// The first of them while there is no bus.
    SceneObject* GetClosestStop(const StopList& stops) const;
    /// `kFloatMax` without a stop or a bus.
    float GetClosestDistance(const StopList& stops) const;
    bool IsPlayerAtStart() const;

    void TryStartMission();
    /// Only logs: a route ends when the bus stands at its end stop.
    void OnMissionComplete() const;

    void RestartAllMissions();
    void GoToMainMenu();
    void UI_RestartAllMissions();
    void UI_GoToMainMenu();
    void UI_ForceCompleteMission() { DEBUG_ForceCompleteMission(); }
    void DEBUG_ForceCompleteMission();

private:
    static constexpr float kStandingSpeed = 1;  ///< m/s.

    void OnStart() override;
    void OnFrame() override;

    const RouteData* RouteAt(int index) const;
    void LoadRouteByIndex(int index);
    Routine InitializeAfterRegistry();
    void InitRoute();
    static void ClearPassengersFromStops(const StopList& stops);

    void WatchStartStop();
    Routine ReleaseBrakeAfterDelay(float delay);
    Routine StartMissionSequence();
    void Depart();
    void ConfigureMinimapRoute();

    void WatchEndStops();
    Routine EndMissionSequence();
    RouteRewards PayRoute();
    Routine ShowSummary(RouteRewards rewards, Ref<SceneObject> finalEnd);
    Routine GoOnToNextRoute();
    void FinishChain();
    Routine ForceComplete();
    Routine ContinuousCelebrationLoop();
    Routine ShowFinalCelebrationBurst();
    Routine ShowFinalBuiltInFireworkAt(Vec2 position, Color burstColor);

    void EnsureAutoRefs();
    bool HasAllAutoRefs() const { return playerBus && playerHUD; }
    Routine AutoWireRoutine();
    void CacheBusParts();
    float BusSpeed();
    float DistanceFromBus(const SceneObject& stop) const { return Distance(playerBus->Position(), stop.Position()); }
    void ApplyHardStop();
    void ReleaseHardStop();
    void ToggleBusControl(bool hasControl);
    void ToggleHUD(bool isShown);

    void ShowLoadingUI(bool show);
    Routine AnimateLoadingBar();
    void SpawnStartMarker();
    void SpawnEndMarker();
    void DespawnStartMarker();
    void DespawnEndMarker();
    void ClearMarkers();

    MissionState state = MissionState::Uninitialized;
    int currentRouteIndex = 0;
    std::optional<RouteData> currentRoute;
    int routeVersion = 0;  ///< Lets a sequence notice that its route has been replaced.
    bool startingNow = false;
    bool endingNow = false;
    bool hasAppliedCenterBrake = false;
    bool hasAppliedEndBrake = false;
    bool missionInProgress = false;
    float missionStartTime = -1;
    StopList startStops;
    Ref<SceneObject> activeEndStop;

    Ref<RigidBody> busRb;
    std::vector<Ref<WheelCollider>> busWheels;
    Ref<BusDoorController> doorController;
    Ref<MissionPassengerConnector> passengerConnector;
    Ref<SceneObject> startMarkerInstance;
    Ref<SceneObject> endMarkerInstance;
    RoutineHandle celebration;
    bool loggedNoBus = false;
    bool loggedNoHUD = false;
};

}  // namespace busline
