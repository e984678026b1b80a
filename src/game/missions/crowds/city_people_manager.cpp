/*
 * Puts at most one pooled person on each tagged point of the town, leaving timing and distances to
 * the base class; a point whose group comes back empty is tried again later.
 */
#include "game/missions/crowds/city_people_manager.h"

namespace busline {

void CityPeopleManager::OnStart() {
    constexpr Kind kKind{"CityPeopleManager", kCitySpawnTag, "CityPeoplePool", 10};
    if (!SetUp(kKind)) return;
    Log::Info("CityPeopleManager: Initialized with {} templates and {} spawn points", personPrefabs.size(),
              SpawnPointCount());
}

PeopleSpawner::Group CityPeopleManager::SpawnGroup(SceneObject& point) {
    SceneObject* person = Pool().GetFromPool(point.Position(), point.Rotation());
    return person ? Group{person} : Group{};
}

}  // namespace busline
