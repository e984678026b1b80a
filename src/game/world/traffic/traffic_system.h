#pragma once

#include "engine/core/log.h"
#include "kits/traffic/traffic_car.h"

namespace busline::Civis {

inline constexpr const char* kCarContainerName = "CarContainer";

/// Prepares the lanes for a driving side and keeps cars alive around the player. New ones appear only out of sight.
class TrafficSystem : public TrafficSpawner {
public:
    struct WpDataSpawn {
        Vec3 position;
        Quat rotation;
        float locateZ;  ///< Metres past `node`.
        int side;
        int node;
        Ref<CivisWaypointsContainer> wayScript;
    };

    Ref<SceneObject> player;   ///< The main camera unless set.
    int trafficLightHand = 1;  ///< 0 keeps right; 1 and 2 keep left.
    std::vector<ObjectTemplate> IaCars;
    bool autoAdjustForDevice = true;
    int maxVehiclesWithPlayer = 50;
    float around = 150;  ///< The spawn radius: 50 to 200.

    /// What is in force.
    int actualMaxVehicles = 0;
    float actualSpawnRadius = 0;
    float spawnCheckInterval = 5;

    bool firstTime = true;
    std::shared_ptr<WpData> wpData = std::make_shared<WpData>();
    std::vector<WpDataSpawn> wpDataSpawn;

    /// Sets everything up for a driving side and starts spawning.
    void LoadCars(int right_Hand);
    /// Reads the lanes again and links them.
    void UpdateAllWayPoints();
    void DeffineDirection(int hand_Right);
    /// One spawn pass.
    void LoadCars2();
    bool TrySpawnVehicleAt(int index);
    bool IsInFieldOfVision(Vec3 point) const;

private:
    void OnStart() override;

    void AdjustForDeviceCapabilities();
    void GetWpData();
    static void SetRoadMarkVisibility(std::string_view parentName, std::string_view childName, bool isActive);
    void PlaceSpawnPoints(CivisWaypointsContainer& way, int side);
    void PlaceSpawnPoint(CivisWaypointsContainer& way, int side, int node, float distance);
    Routine SpawnVehiclesCoroutine();
    void HandPlayerTo(TrafficCar& car);
    void CountCars();

    std::vector<Ref<CivisWaypointsContainer>> cachedWaypoints;
    Ref<SceneObject> carContainer;
    float spawnWait = 0;
    RoutineHandle spawning;
};

/// Names a lane side, for objects that stand in one.
class DataSpawn : public Component {
public:
    int sideAtual = 0;
    Ref<SceneObject> atualWay;
    Ref<CivisWaypointsContainer> atualWayScript;
};

class TrafficInitializer : public Component {
    void OnStart() override { Log::Info("Initializing Traffic System..."); }
};

}  // namespace busline::Civis
