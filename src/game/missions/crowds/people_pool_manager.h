#pragma once

#include <deque>

#include "engine/core/core.h"

namespace busline {

/// Keeps people for reuse, as children of its object. It grows when more are asked for than it holds.
class PeoplePoolManager : public Component {
public:
    std::vector<ObjectTemplate> personPrefabs;
    int poolSize = 20;

    /// Nothing without templates.
    SceneObject* GetFromPool(Vec3 position, Quat rotation);
    void ReturnToPool(SceneObject* person);
    int GetActiveCount() const;

private:
    void OnStart() override;
    void CreatePooledPerson();
    static void DisableHeavyComponents(SceneObject& person);

    std::deque<Ref<SceneObject>> peoplePool;
    std::vector<Ref<SceneObject>> activePeople;
};

}  // namespace busline
