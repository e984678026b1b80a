#pragma once

#include "game/missions/crowds/people_spawner.h"

namespace busline {

inline constexpr const char* kCitySpawnTag = "CitySpawn";

/// One person on each of the town's spawn points near the player.
class CityPeopleManager : public PeopleSpawner {
public:
    CityPeopleManager() { maxActivePeople = 15; }

private:
    void OnStart() override;
    Group SpawnGroup(SceneObject& point) override;
};

}  // namespace busline
