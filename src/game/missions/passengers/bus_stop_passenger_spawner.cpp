/*
 * Finds tagged points around the stop and fills a random choice of them with passengers, who are
 * then offered to the stop's queue. The points are searched for at start and again on a reset or
 * when none are left. The passengers created are remembered, so that DespawnPassengers can remove
 * them and open the way for another round.
 */
#include "game/missions/passengers/bus_stop_passenger_spawner.h"

#include "engine/core/scene.h"
#include "engine/render/debug_lines.h"
#include "game/missions/passengers/passenger_boarding_controller.h"

namespace busline {

void BusStopPassengerSpawner::FindNearbySpawnPoints() {
    availableSpawnPoints.clear();
    const std::string& name = Owner().Name();
    for (SceneObject* point : FindAllWithTag(spawnPointTag)) {
        const float distance = Distance(point->Position(), Owner().Position());
        // A point exactly at the radius still counts.
        if (distance > spawnPointSearchRadius) continue;
        availableSpawnPoints.push_back(point);
        Log::Info("[PassengerSpawner] Found spawn point '{}' at distance {:.1f}m from {}", point->Name(), distance,
                  name);
    }
    if (availableSpawnPoints.empty()) {
        Log::Warning("[PassengerSpawner] No spawn points with tag '{}' found within {}m of {}", spawnPointTag,
                     spawnPointSearchRadius, name);
    } else {
        Log::Info("[PassengerSpawner] Found {} spawn points for {}", availableSpawnPoints.size(), name);
    }
}

bool BusStopPassengerSpawner::EnsureSpawnPoints() {
    // References that have become empty since the search go first, so that SpawnPassengers can
    // dereference what is left.
    std::erase(availableSpawnPoints, nullptr);
    if (!availableSpawnPoints.empty()) return true;
    Log::Warning("[PassengerSpawner] No spawn points available at {}. Trying to search again...", Owner().Name());
    FindNearbySpawnPoints();
    if (availableSpawnPoints.empty())
        Log::Error("[PassengerSpawner] Still no spawn points found. Cannot spawn passengers.");
    return !availableSpawnPoints.empty();
}

void BusStopPassengerSpawner::SpawnPassengers() {
    const std::string& name = Owner().Name();
    if (passengersSpawned) return Log::Info("[PassengerSpawner] Passengers already spawned at {}", name);
    if (passengerPrefabs.empty()) return Log::Error("[PassengerSpawner] No passenger templates assigned to {}!", name);
    if (!EnsureSpawnPoints()) return;

    // A copy, so that the shuffle leaves the order of the member list alone.
    std::vector points = availableSpawnPoints;
    // No more passengers than points. With limits 2 and 6 and three points, a draw of 5 gives 3.
    const int count = std::min(Random().Int(minPassengers, maxPassengers + 1), static_cast<int>(points.size()));
    Log::Info("[PassengerSpawner] Spawning {} passengers at {}", count, name);
    Random().Shuffle(points);
    // Takes the first points of the shuffled list, so no point is used twice in a round.
    for (int i = 0; i < count; ++i) SpawnPassenger(i + 1, *points[i]);
    // Set only here, so a call that ended early for lack of templates or points can be repeated.
    passengersSpawned = true;
}

void BusStopPassengerSpawner::SpawnPassenger(int number, const SceneObject& point) {
    const Pose pose{CalculateSpawnPosition(point), CalculateSpawnRotation(point)};
    SceneObject& passenger = Owner().GetScene().Create(Random().Pick(passengerPrefabs), pose);
    // Copied before the rename, so that the log can still tell which template was picked.
    const std::string templateName = passenger.Name();
    passenger.SetName(fmt::format("Passenger_{}", number));
    spawnedPassengers.push_back(passenger);
    Register(passenger);
    Log::Info("[PassengerSpawner] Spawned {} at {}", templateName, point.Name());
}

// A passenger who cannot be registered, or whom the queue refuses, stays in the scene. It is
// already in spawnedPassengers, so despawning removes it too.
void BusStopPassengerSpawner::Register(SceneObject& passenger) const {
    auto* controller = passenger.Get<PassengerBoardingController>();
    BusStopPassengers* queue = BusStopPassengers::Of(Owner());
    if (!controller || !queue) {
        return Log::Error("[PassengerSpawner] ❌ Failed to register '{}' - Controller: {}, BusStopPassengers: {}",
                          passenger.Name(), controller ? "OK" : "NULL", queue ? "OK" : "NULL");
    }
    Log::Info("[PassengerSpawner] Attempting to register '{}' with '{}'", passenger.Name(), queue->Owner().Name());
    if (queue->RegisterPassenger(controller))
        Log::Info("[PassengerSpawner] ✅ Successfully registered '{}'", passenger.Name());
}

Vec3 BusStopPassengerSpawner::CalculateSpawnPosition(const SceneObject& point) const {
    const auto shift = [this] { return Random().Range(-randomPositionOffset, randomPositionOffset); };
    // Each call draws anew, so x and z shift independently. With an offset of 0.5, a point at x 10
    // gives 9.5 to 10.5.
    return point.Position() + Vec3{shift(), spawnHeightOffset, shift()};
}

// Faces the stop as seen from the point, without the random shift. Where that leaves no direction,
// as with a point right on the stop, the point's own rotation is used.
Quat BusStopPassengerSpawner::CalculateSpawnRotation(const SceneObject& point) const {
    const Vec3 toStop = Normalized(Flat(Owner().Position() - point.Position()));
    return toStop == Vec3{0} ? point.Rotation() : LookRotation(toStop);
}

void BusStopPassengerSpawner::DespawnPassengers() {
    for (SceneObject* passenger : std::exchange(spawnedPassengers, {})) Destroy(passenger);
    passengersSpawned = false;
    Log::Info("[PassengerSpawner] Despawned all passengers at {}", Owner().Name());
}

// Leaves the stop empty but ready: new passengers come only with the next SpawnPassengers.
void BusStopPassengerSpawner::ResetSpawner() {
    DespawnPassengers();
    FindNearbySpawnPoints();
}

void BusStopPassengerSpawner::OnDrawDebug() {
    DebugLines::Sphere(Owner().Position(), spawnPointSearchRadius, Hex(0xFFFF00));
    for (const SceneObject* point : availableSpawnPoints) {
        // A point can vanish between two searches, and its reference is then empty.
        if (point) DebugLines::Line(Owner().Position(), point->Position(), Hex(0x00FF00));
    }
}

}  // namespace busline
