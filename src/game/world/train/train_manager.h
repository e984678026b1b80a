#pragma once

#include "engine/core/singleton.h"
#include "game/bus/player_trigger.h"

namespace busline {

/// Keeps a train waiting out of sight, and sends it off when asked.
class TrainManager : public Singleton<TrainManager> {
public:
    ObjectTemplate trainPrefab;  ///< It must carry a `TrainController`.
    Ref<SceneObject> spawnPoint;
    Vec3 destination{0};
    float fixedYRotation = 90;

    void SpawnTrain();
    void ActivateTrain() const;
    /// Removes the train, if it is still there, and places a new one.
    void DestroyTrain();
    SceneObject* CurrentTrain() const { return currentTrain; }

private:
    void OnCreate() override;
    void OnStart() override { SpawnTrain(); }

    Ref<SceneObject> currentTrain;
};

/// Starts the train when the bus drives in.
class TrainTrigger : public PlayerTrigger {
public:
    Ref<TrainManager> trainManager;  ///< The scene's own unless set.

private:
    void OnCreate() override;
    void OnPlayerEnter() override;
};

/// Readies a new train when the bus drives in.
class DestroyTrigger : public PlayerTrigger {
public:
    Ref<TrainManager> trainManager;

private:
    void OnPlayerEnter() override;
};

}  // namespace busline
