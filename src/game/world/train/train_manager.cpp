/*
 * Places a train at the spawn point when the scene starts, sets it moving when one trigger is
 * entered, and replaces it with a fresh waiting one when the other is. A spawned train only
 * receives its destination; it stays put until ActivateTrain.
 */
#include "game/world/train/train_manager.h"

#include "engine/core/core.h"
#include "engine/core/scene.h"
#include "game/world/train/train.h"

namespace busline {

void TrainManager::OnCreate() {
    if (!Claim()) Log::Warning("[TrainManager] Duplicate instance on {}, destroying this one.", Owner().Name());
}

void TrainManager::SpawnTrain() {
    if (!trainPrefab || !spawnPoint) return Log::Error("[TrainManager] Missing trainPrefab or spawnPoint reference!");
    const Vec3 angles = spawnPoint->EulerAngles();
    // Only the yaw is replaced: spawn angles of (2, 30, 0) give (2, 90, 0) with the default
    // fixedYRotation.
    const Pose pose{spawnPoint->Position(), Euler(angles.x, fixedYRotation, angles.z)};
    SceneObject* parent = spawnPoint->Parent();
    currentTrain = parent ? Instantiate(trainPrefab, pose, parent) : spawnPoint->GetScene().Create(trainPrefab, pose);

    auto* controller = currentTrain->Get<TrainController>();
    if (!controller) return Log::Error("[TrainManager] Spawned train has no TrainController component!");
    controller->destination = destination;
}

void TrainManager::ActivateTrain() const {
    if (!currentTrain) return Log::Warning("[TrainManager] No currentTrain to activate.");
    auto* controller = currentTrain->Get<TrainController>();
    if (!controller) return Log::Error("[TrainManager] currentTrain has no TrainController!");
    controller->StartMoving();
}

void TrainManager::DestroyTrain() {
    // The reference is cleared before spawning, so if SpawnTrain returns early, CurrentTrain gives
    // null and not the old train.
    Destroy(std::exchange(currentTrain, nullptr).Get());
    SpawnTrain();
}

void TrainTrigger::OnCreate() {
    if (!trainManager) trainManager = TrainManager::Instance();
}

void TrainTrigger::OnPlayerEnter() {
    if (trainManager) trainManager->ActivateTrain();
}

void DestroyTrigger::OnPlayerEnter() {
    if (trainManager) trainManager->DestroyTrain();
}

}  // namespace busline
