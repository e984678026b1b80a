/*
 * Keeps a limited number of cars on the road lanes around the player. OnStart settles the limits,
 * then LoadCars prepares the lanes, applies the driving side, lists the spawn points and starts a
 * routine that tops the traffic up at intervals. That order matters, because spawn points are
 * computed from lane nodes and the chosen side. Without a player the scene is filled by a single
 * pass instead. Passes share nVehicles, which is recounted from the car container's children
 * before each top-up.
 */
#include "game/world/traffic/traffic_system.h"

#include <ranges>

#include "engine/core/core.h"
#include "engine/core/scene.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "kits/traffic/traffic_lights.h"

namespace busline::Civis {
namespace {

/// A segment must be longer than this to hold a spawn point.
constexpr float kSpawnSegment = 20;
constexpr float kNearestSpawn = 15;
constexpr float kDropHeight = 0.1f;
constexpr int kTriesPerFreeSlot = 10;
constexpr int kMostSpawnsPerPass = 5;

struct MemoryTier {
    int mostMegabytes;
    float spawnInterval;
    std::optional<int> frameRate;
    std::optional<int> vehicles;
    std::optional<float> radius;
};

// The rows must stay in ascending order of memory for the binary search, and the last one catches
// whatever remains. A column left out keeps the component's or the device's own value.
constexpr MemoryTier kMemoryTiers[] = {
    {2048, 0.5f, 30, 3, 60},
    {3072, 0.3f, 30},
    {4096, 0.3f, 60},
    {std::numeric_limits<int>::max(), 0.2f},
};

void DestroyEmptyLanes() {
    const std::vector<CivisWaypointsContainer*> ways = FindAll<CivisWaypointsContainer>();
    for (CivisWaypointsContainer* way : ways | std::views::reverse) {
        if (!way->Owner().Children().empty()) continue;
        SetActive(way, false);  // So that no search finds it meanwhile.
        Destroy(&way->Owner());
    }
}

}  // namespace

void TrafficSystem::OnStart() {
    // This may change spawnCheckInterval, so it has to come before the interval is copied.
    if (autoAdjustForDevice) AdjustForDeviceCapabilities();
    spawnWait = spawnCheckInterval;
    if (!player) player = FindWithTag(kMainCameraTag);
    LoadCars(trafficLightHand);
}

void TrafficSystem::AdjustForDeviceCapabilities() {
    Device& device = Device::Get();
    const int memory = device.info.memoryMegabytes;
    // Picks the first row whose limit is not below the device's memory: 2048 MB takes the first
    // row, 3000 MB the second.
    const MemoryTier& tier = *std::ranges::lower_bound(kMemoryTiers, memory, {}, &MemoryTier::mostMegabytes);
    actualMaxVehicles = tier.vehicles.value_or(maxVehiclesWithPlayer);
    actualSpawnRadius = tier.radius.value_or(around);
    spawnCheckInterval = tier.spawnInterval;
    if (tier.frameRate) device.targetFrameRate = *tier.frameRate;
    Log::Info("[Traffic System] Device RAM: {}MB | Max Vehicles: {} | Spawn Radius: {}m", memory, actualMaxVehicles,
              actualSpawnRadius);
}

void TrafficSystem::LoadCars(int right_Hand) {
    // Otherwise the limits are those that AdjustForDeviceCapabilities has set.
    if (!autoAdjustForDevice) {
        actualMaxVehicles = maxVehiclesWithPlayer;
        actualSpawnRadius = around;
    }
    if (actualMaxVehicles == 0)
        return Log::Error("You need to set the maximum number of vehicles in the Traffic System");

    DestroyEmptyLanes();
    UpdateAllWayPoints();
    if (!player) Log::Warning("No player set in Traffic System. Performance may be affected.");
    carContainer = FindNamed(kCarContainerName);
    if (!carContainer) carContainer = Owner().GetScene().Create(kCarContainerName);
    CountCars();
    DeffineDirection(right_Hand);

    wpDataSpawn.clear();
    for (CivisWaypointsContainer* way : cachedWaypoints) {
        for (const int side : {0, 1}) {
            // A single-file lane gets points on one side only: side 1 when trafficLightHand is 0,
            // else side 0. DeffineDirection has to run first, since it stores that value.
            if (!way->IsSingleFile() || side == (trafficLightHand == 0 ? 1 : 0)) PlaceSpawnPoints(*way, side);
        }
    }
    if (!player) return LoadCars2();
    Restart(spawning, SpawnVehiclesCoroutine());
}

// Works in stages over all the ways. Nodes are gathered first because GetWpData reads them, and
// the finished table is handed to each road before any linking starts. NextWaysCloseOnly then
// finishes for all roads before NextWays begins.
void TrafficSystem::UpdateAllWayPoints() {
    const std::vector<CivisWaypointsContainer*> ways = FindAll<CivisWaypointsContainer>();
    cachedWaypoints.assign(ways.begin(), ways.end());
    for (CivisWaypointsContainer* way : ways) {
        way->ResetWay();
        way->GetWaypoints();
    }
    GetWpData();
    auto roads = ways | std::views::filter([](const auto* way) { return way->NodeCount() > 1; });
    for (CivisWaypointsContainer* road : roads) road->wpData = wpData;
    for (CivisWaypointsContainer* road : roads) road->NextWaysCloseOnly();
    for (CivisWaypointsContainer* road : roads) road->NextWays();
}

void TrafficSystem::GetWpData() {
    wpData->entries.clear();
    for (CivisWaypointsContainer* way : cachedWaypoints) {
        for (const int side : {0, 1}) {
            // An entry is added even when it stays blank, so side s of way i is always at 2 * i +
            // s; side 1 of way 3 is entry 7.
            WpData::Entry& entry = wpData->entries.emplace_back();
            if (way->NodeCount() < 2 || (side == 0 && way->IsSingleFile())) continue;
            entry = {true, way->Node(side, 0), way, way->oneway, way->oneway && way->doubleLine, side};
        }
    }
}

void TrafficSystem::DeffineDirection(int hand_Right) {
    trafficLightHand = hand_Right;
    const std::vector<TFShiftHand2*> lights = FindAll<TFShiftHand2>();
    if (lights.empty() && FindNamed("Traffic-Light-T")) {
        Log::Error("Not compatible with previous traffic system. Regenerate the city.");
        return UpdateAllWayPoints();
    }
    const bool keepsRight = hand_Right == 0;
    for (const TFShiftHand2* set : lights) set->RightHand(hand_Right);
    for (CivisWaypointsContainer* way : FindAll<CivisWaypointsContainer>()) {
        way->rightHand = hand_Right;
        // The sign carries the driving side. Taking the absolute value first makes the result
        // independent of the sign that width was given.
        way->widthToUse = keepsRight ? std::abs(way->width) : -std::abs(way->width);
    }
    SetRoadMarkVisibility("Road-Mark", "RoadMark", keepsRight);
    SetRoadMarkVisibility("Road-Mark-Rev", "RoadMarkRev", !keepsRight);
    // The ways are gathered and linked again now that the hand and the widths have changed.
    UpdateAllWayPoints();
}

void TrafficSystem::SetRoadMarkVisibility(std::string_view parentName, std::string_view childName, bool isActive) {
    for (const SceneObject* object : AllObjects()) {
        if (object->Name() == parentName) SetActive(object->FindChild(childName), isActive);
    }
}

void TrafficSystem::PlaceSpawnPoints(CivisWaypointsContainer& way, int side) {
    for (int node = 0; node + 1 < way.NodeCount(); ++node) {
        const float length = Distance(way.Node(side, node), way.Node(side, node + 1));
        // One point at the middle of each long segment: 30 metres gives a point at 15, and exactly
        // 20 gives none.
        if (length > kSpawnSegment) PlaceSpawnPoint(way, side, node, length / 2);
    }
}

void TrafficSystem::PlaceSpawnPoint(CivisWaypointsContainer& way, int side, int node, float distance) {
    wpDataSpawn.push_back(
        {way.AvanceNode(side, node, distance), way.NodeRotation(side, node), distance, side, node, way});
}

Routine TrafficSystem::SpawnVehiclesCoroutine() {
    while (true) {
        // If the player disappears the loop idles instead of ending, and resumes once there is one
        // again.
        if (player) LoadCars2();
        co_await Seconds(spawnWait);
    }
}

void TrafficSystem::LoadCars2() {
    if (!player && !firstTime) return;
    // The exchange comes first in the condition, so the flag is cleared on the first pass whatever
    // the other tests say. Cars that were already in the scene get their player here.
    if (std::exchange(firstTime, false) && player && nVehicles > 0) {
        for (TrafficCar* car : FindAll<TrafficCar>()) {
            HandPlayerTo(*car);
            car->SelfDestructWhenAwayFromThePlayerInit();
        }
    }
    CountCars();

    const int free = actualMaxVehicles - nVehicles;
    const int points = static_cast<int>(wpDataSpawn.size());
    // With a limit of 12, 9 cars and 40 points, 3 slots are free, so up to 3 cars are placed in at
    // most 30 tries. When the traffic is over its limit these numbers are negative and the loop
    // doesn't run.
    int allowed = std::min(free, kMostSpawnsPerPass);
    for (int tries = std::min(points, kTriesPerFreeSlot * free); tries > 0 && allowed > 0; --tries) {
        if (TrySpawnVehicleAt(Random().Int(0, points))) --allowed;
    }
}

void TrafficSystem::CountCars() {
    // A doomed car can still be among the children, and counting it would hold its slot.
    const auto isStaying = [](const SceneObject* car) { return !car->IsDoomed(); };
    nVehicles = carContainer ? static_cast<int>(std::ranges::count_if(carContainer->Children(), isStaying)) : 0;
}

void TrafficSystem::HandPlayerTo(TrafficCar& car) {
    // Equal to the spawn radius, so a car placed within that radius starts inside its own limit.
    car.distanceToSelfDestroy = actualSpawnRadius;
    car.player = player;
    car.tSystem = this;
}

bool TrafficSystem::TrySpawnVehicleAt(int index) {
    const WpDataSpawn& spot = wpDataSpawn.at(index);
    if (IaCars.empty() || !spot.wayScript) return false;
    if (player) {
        const float distance = Distance(player->Position(), spot.position);
        // With a player, a spot must lie between 15 metres and the spawn radius and be out of
        // view, so that cars don't pop up before the player's eyes.
        if (distance > actualSpawnRadius || distance < kNearestSpawn || IsInFieldOfVision(spot.position)) return false;
    }
    CivisWaypointsContainer& way = *spot.wayScript;
    // Tests the whole segment a little above the ground, so an obstacle anywhere between the two
    // nodes refuses the spot.
    if (Physics::Linecast(way.Node(spot.side, spot.node + 1) + kUp, way.Node(spot.side, spot.node) + kUp)) return false;

    const Pose pose{spot.position + kUp * kDropHeight, spot.rotation};
    if (auto* car = Instantiate(Random().Pick(IaCars), pose, carContainer).Get<TrafficCar>()) {
        const bool swapsSides = way.oneway && way.doubleLine && way.rightHand != 0;
        car->sideAtual = swapsSides ? 1 - spot.side : spot.side;
        car->atualWay = way.Owner();
        car->atualWayScript = way;
        // The car starts between two nodes and heads for the second, which exists because
        // PlaceSpawnPoints stops one short of the last.
        car->currentNode = spot.node + 1;
        if (player) {
            HandPlayerTo(*car);
            car->ActivateSelfDestructWhenAwayFromThePlayer();
        }
    }
    // Counted even if the prefab has no TrafficCar, since CountCars would count that child too.
    ++nVehicles;
    return true;
}

bool TrafficSystem::IsInFieldOfVision(Vec3 point) const {
    return player && (IsInSight(player->Position(), point, 4) || IsInSight(player->Position(), point, 1));
}

}  // namespace busline::Civis
