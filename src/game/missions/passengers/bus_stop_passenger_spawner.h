#pragma once

#include "game/missions/passengers/bus_stop_passengers.h"

namespace busline {

/// Puts a route's passengers on the spawn points around its stop.
class BusStopPassengerSpawner : public Component {
public:
    std::vector<ObjectTemplate> passengerPrefabs;  ///< Each carries a `PassengerBoardingController`.
    float spawnPointSearchRadius = 15;
    std::string spawnPointTag = kStopPeopleTag;
    int minPassengers = 2;
    int maxPassengers = 6;
    float spawnHeightOffset = 0.1f;
    float randomPositionOffset = 0.5f;  ///< Either way, in x and in z.

    /// Once, until they are despawned.
    void SpawnPassengers();
    /// Also those who are still walking.
    void DespawnPassengers();
    void FindNearbySpawnPoints();
    void ResetSpawner();

private:
    void OnStart() override { FindNearbySpawnPoints(); }
    void OnDrawDebug() override;
    bool EnsureSpawnPoints();
    void SpawnPassenger(int number, const SceneObject& point);
    void Register(SceneObject& passenger) const;
    Vec3 CalculateSpawnPosition(const SceneObject& point) const;
    Quat CalculateSpawnRotation(const SceneObject& point) const;

    std::vector<Ref<SceneObject>> availableSpawnPoints;
    std::vector<Ref<SceneObject>> spawnedPassengers;
    bool passengersSpawned = false;
};

}  // namespace busline
