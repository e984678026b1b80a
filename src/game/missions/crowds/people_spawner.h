#pragma once

#include "game/missions/crowds/people_pool_manager.h"

namespace busline {

/// Peoples the spawn points near the player from a pool, and clears those that are left behind.
class PeopleSpawner : public Component {
public:
    std::vector<ObjectTemplate> personPrefabs;
    float spawnDistance = 50;
    float despawnDistance = 70;
    float updateInterval = 0.5f;
    int maxActivePeople = 10;  ///< No group starts once this many are out, but the last one may pass it.

    void UpdatePeopleSpawning();

protected:
    using Group = std::vector<Ref<SceneObject>>;

    struct Kind {
        const char* logName;
        const char* spawnPointTag;
        const char* poolName;
        int largestPool;
    };

    /// Finds the player and the points and makes the pool. Without a player or templates it disables the component.
    bool SetUp(const Kind& kind);
    size_t SpawnPointCount() const { return spots.size(); }
    PeoplePoolManager& Pool() const { return *poolManager; }

private:
    struct Spot {
        Ref<SceneObject> point;
        Group group;
    };

    virtual bool MaySpawn() const { return true; }
    virtual Group SpawnGroup(SceneObject& point) = 0;
    virtual void OnGroupReturned(const SceneObject& /*point*/) {}

    void OnFrame() override;
    void OnDestroy() override;
    void ReturnGroup(Spot& spot);
    /// Those who have boarded count until their group is returned.
    int PeopleOut() const;

    Ref<SceneObject> player;
    Ref<PeoplePoolManager> poolManager;
    std::vector<Spot> spots;
    float nextUpdateTime = 0;
};

}  // namespace busline
