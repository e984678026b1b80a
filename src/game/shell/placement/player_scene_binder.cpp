/*
 * Moves the bus to the level's spawn point when OnLevelLoaded is raised, stops its body and tells
 * the cameras how far it jumped.
 */
#include "game/shell/placement/player_scene_binder.h"

#include "game/shell/boot/scene_binding_events.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {

void PlayerSceneBinder::SetUp() {
    playerRoot = Owner();
    playerRB = Owner().GetInChildren<RigidBody>();
    busAnchor = Owner().FindChild("BusAnchor");
}

void PlayerSceneBinder::OnEnable() { SceneBindingEvents::OnLevelLoaded.Add(this, &PlayerSceneBinder::BindToScene); }

void PlayerSceneBinder::OnDisable() { SceneBindingEvents::OnLevelLoaded.Remove(this); }

void PlayerSceneBinder::BindToScene(Scene& scene) {
    const SpawnPoint* spawn = FindSpawnInScene(scene);
    if (!spawn) return Log::Error("[PlayerSceneBinder] No SpawnPoint found in '{}'.", scene.Name());

    const Pose target = spawn->Target();
    const Vec3 before = playerRoot->Position();
    playerRoot->SetRotation(target.rotation);
    // Read after the turn, because turning the root swings the anchor around it. If the anchor
    // then lies (0, 0, 2) from the root and the target is (100, 0, 50), the root goes to (100, 0,
    // 48).
    const Vec3 anchorOffset = busAnchor ? busAnchor->Position() - before : Vec3{0};
    playerRoot->SetPosition(target.position - anchorOffset);
    if (playerRB) {
        playerRB->Halt();
        playerRB->Sleep();
    }
    NotifyCamerasOfWarp(*playerRoot, playerRoot->Position() - before);
    Log::Info("[PlayerSceneBinder] Placed bus at {} for '{}'.", playerRoot->Position(), scene.Name());
}

}  // namespace busline
