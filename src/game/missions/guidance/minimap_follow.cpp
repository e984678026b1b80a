/*
 * Binds to the bus by name and then places its object above it each late frame. Scans start on
 * enabling, on scene changes and when a bound player is lost, with one scan running at a time.
 * Each scan tries once a frame until it succeeds or its time is up.
 */
#include "game/missions/guidance/minimap_follow.h"

#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "engine/physics/rigid_body.h"

namespace busline {

void MinimapFollow::OnEnable() {
    Scenes::Loaded.Add(this, &MinimapFollow::StartScan);
    Scenes::ActiveChanged.Add(this, &MinimapFollow::StartScan);
    StartScan();
    Start(WatchForLoss());
}

void MinimapFollow::OnDisable() {
    Scenes::Loaded.Remove(this);
    Scenes::ActiveChanged.Remove(this);
}

void MinimapFollow::OnLateFrame() {
    if (!player) return;
    wasBound = true;
    const float yaw = rotateMapWithPlayer ? player->EulerAngles().y + yawOffset : 0;
    // The pitch of 90 degrees looks straight down. The offset is in world axes and does not turn
    // with the bus.
    Owner().SetPose({player->Position() + Vec3{x, y, z}, Euler(90, yaw, 0)});
}

void MinimapFollow::StartScan() {
    if (!scanning.IsRunning()) scanning = Start(Scan());
}

Routine MinimapFollow::Scan() {
    // Measured in real time, so the timeout also runs while the game's time scale is 0.
    for (const float start = Time::RealNow(); !player && Time::RealNow() - start < firstScanTimeout;) {
        if (SceneObject* found = FindByName()) {
            const RigidBody* body = found->GetInParents<RigidBody>();
            // The name may belong to a part of the bus, so the owner of the rigid body is
            // followed, or else the topmost object.
            player = body ? body->Owner() : found->Root();
            Log::Info("[MinimapFollow] Bound to player: {} (scene: {})", player->Name(), player->GetScene().Name());
            co_return;
        }
        co_await NextFrame();
    }
    if (player) co_return;
    Log::Warning("[MinimapFollow] Could not find object named '{}'. (partialMatch={}, includeInactive={})", playerName,
                 BoolText(partialMatch), BoolText(includeInactive));
}

Routine MinimapFollow::WatchForLoss() {
    while (true) {
        co_await Seconds(continuousCheckInterval);
        // The exchange clears the flag, so a loss is reported and scanned for once. If that scan
        // fails, the next one waits for a scene event or for the component to be enabled again.
        if (player || !std::exchange(wasBound, false)) continue;
        Log::Warning("[MinimapFollow] Player reference lost. Re-scanning...");
        StartScan();
    }
}

SceneObject* MinimapFollow::FindByName() const {
    SceneObject* partial = nullptr;
    const bool takesPartial = partialMatch && !playerName.empty();
    for (SceneObject* object : AllObjects(includeInactive ? Inactive::Include : Inactive::Skip)) {
        if (EqualsIgnoreCase(object->Name(), playerName)) return object;
        // Keeps the first partial match but goes on looking, because an exact name later in the
        // list takes precedence.
        if (takesPartial && !partial && ContainsIgnoreCase(object->Name(), playerName)) partial = object;
    }
    return partial;
}

}  // namespace busline
