/*
 * Runs on a timer and compares the player's distance with each spawn point: an empty point that is
 * near gets a group from the derived class, and a filled one that is far gives its group back to
 * the pool. Derived classes must call SetUp() first, as it finds the player, collects the points
 * and creates the pool.
 */
#include "game/missions/crowds/people_spawner.h"

#include "game/bus/player_bus.h"

namespace busline {

bool PeopleSpawner::SetUp(const Kind& kind) {
    const auto giveUp = [&](const char* reason) {
        Log::Error("{}: {}", kind.logName, reason);
        SetEnabled(false);
        return false;
    };
    player = FindPlayerBus();
    if (!player) return giveUp("No object with the 'Player' tag found!");
    for (SceneObject* point : FindAllWithTag(kind.spawnPointTag)) spots.push_back({point, {}});
    if (spots.empty()) Log::Warning("{}: No spawn points with '{}' tag found!", kind.logName, kind.spawnPointTag);
    if (personPrefabs.empty()) return giveUp("No person templates assigned!");

    poolManager = Owner().AddChild(kind.poolName).Add<PeoplePoolManager>();
    poolManager->personPrefabs = personPrefabs;
    // This is just the starting stock, since the pool grows on demand: the town's limit of 15 with
    // a largest pool of 10 starts with 10.
    poolManager->poolSize = std::min(maxActivePeople, kind.largestPool);
    return true;
}

void PeopleSpawner::OnFrame() {
    if (!MaySpawn() || Time::Now() < nextUpdateTime) return;
    nextUpdateTime = Time::Now() + updateInterval;
    UpdatePeopleSpawning();
}

void PeopleSpawner::UpdatePeopleSpawning() {
    if (!poolManager || !player) return;
    const Vec3 here = player->Position();
    for (Spot& spot : spots) {
        if (!spot.point) continue;
        // Squares are compared to spare the root. Between spawnDistance and despawnDistance, 50 to
        // 70 m by default, nothing changes, so a bus on the edge does not make people flicker.
        const float squared = LengthSquared(spot.point->Position() - here);
        if (spot.group.empty()) {
            // The limit is tested before the group is made: with 9 out of 10 and three to a stop,
            // 12 end up out.
            if (squared < spawnDistance * spawnDistance && PeopleOut() < maxActivePeople)
                spot.group = SpawnGroup(*spot.point);
        } else if (squared > despawnDistance * despawnDistance) {
            ReturnGroup(spot);
            OnGroupReturned(*spot.point);
        }
    }
}

int PeopleSpawner::PeopleOut() const {
    int count = 0;
    for (const Spot& spot : spots) count += static_cast<int>(spot.group.size());
    return count;
}

void PeopleSpawner::ReturnGroup(Spot& spot) {
    for (SceneObject* person : std::exchange(spot.group, {})) poolManager->ReturnToPool(person);
}

void PeopleSpawner::OnDestroy() {
    if (!poolManager) return;
    for (Spot& spot : spots) ReturnGroup(spot);
}

}  // namespace busline
