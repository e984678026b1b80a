#pragma once

#include "game/missions/crowds/people_spawner.h"
#include "game/missions/passengers/bus_stop_passengers.h"

namespace busline {

/// The small crowds that wait at the stops near the player and board with a route's passengers.
class busStopPeoples : public PeopleSpawner {
public:
    /// How near the bus must stand to a stop for its people to board.
    static constexpr float kBoardingReach = 20;

    int peoplePerStop = 3;
    bool waitForMissionStart = true;
    bool usePassengerBoardingSystem = true;  ///< Off: they join no queue, and only stand about.

    void OnMissionStarted();
    static void TriggerBoardingAtNearestStop(Vec3 busPosition);
    static BusStopPassengers* FindNearestBusStop(Vec3 position);

private:
    void OnStart() override;
    bool MaySpawn() const override { return missionStarted || !waitForMissionStart; }
    Group SpawnGroup(SceneObject& point) override;
    void OnGroupReturned(const SceneObject& point) override;

    static void SetupPersonAnimations(SceneObject& person);
    /// False when the person has joined no queue.
    static bool SetupPassengerBoarding(SceneObject& person, SceneObject& spawnPoint);
    static void SetupSimpleWalking(SceneObject& person, SceneObject& spawnPoint);

    bool missionStarted = false;
};

}  // namespace busline
