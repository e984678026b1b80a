#pragma once

#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "game/shell/placement/spawn_point.h"

namespace busline {

/// Stands the bus that it is on at the start of each level that loads.
class PlayerSceneBinder : public Component {
public:
    Ref<SceneObject> playerRoot;
    Ref<RigidBody> playerRB;
    Ref<SceneObject> busAnchor;  ///< The point of the bus that lands on the spawn point; the root without one.

    /// For a builder: takes its own object, its rigid body and its child named "BusAnchor".
    void SetUp();
    virtual void BindToScene(Scene& scene);
    static SpawnPoint* FindSpawnInScene(const Scene& scene) { return scene.Find<SpawnPoint>(Inactive::Include); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace busline
