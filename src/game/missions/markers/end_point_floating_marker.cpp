/*
 * Spawns a marker above the end stop of the current route and replaces it when the target changes.
 * Enabling looks for the mission manager at once, and if there is none, the late frame update
 * keeps looking at intervals. Once it is found, the component subscribes to route events and
 * refreshes the marker; disabling undoes both.
 */
#include "game/missions/markers/end_point_floating_marker.h"

#include "engine/core/scene.h"

namespace busline {

void EndPointFloatingMarker::OnEnable() {
    search.Begin();
    if (TryFindMissionManager()) Attach();
}

void EndPointFloatingMarker::OnLateFrame() {
    if (!missionManager) return KeepSearching();
    if (keepFollowing && instance && cachedTarget) instance->SetPose(MarkerPose());
}

void EndPointFloatingMarker::OnDisable() {
    MissionManager::RouteInitialized.Remove(this);
    Despawn();
}

bool EndPointFloatingMarker::TryFindMissionManager() {
    if (!missionManager) missionManager = FindAnyMissionManager();
    return missionManager != nullptr;
}

void EndPointFloatingMarker::KeepSearching() {
    constexpr std::string_view kGivenUp =
        "[EndPointFloatingMarker] Search timeout - MissionManager not found in any scene";
    // The order matters: the scenes are searched only on frames when the timer says that a try is
    // due.
    if (!search.IsDue(searchInterval, searchTimeout, kGivenUp) || !TryFindMissionManager()) return;
    Log::Info("[EndPointFloatingMarker] Found MissionManager after {:.1f}s", search.Elapsed());
    Attach();
}

void EndPointFloatingMarker::Attach() {
    MissionManager::RouteInitialized.Add(this, &EndPointFloatingMarker::HandleRouteInitialized);
    RefreshTargetAndMaybeRespawn();
}

void EndPointFloatingMarker::RefreshTargetAndMaybeRespawn() {
    if (!missionManager || !endPointMarkerPrefab) return;
    SceneObject* target = missionManager->GetCurrentEndPoint();
    if (!target && fallbackToStart) target = missionManager->activeStartStop;
    // An unchanged target with a live marker is left alone, so repeated route events do not
    // respawn it. After a disable the instance is empty, so the same target gets a new marker.
    if (target && target == cachedTarget && instance) return;
    cachedTarget = target;
    Respawn();
}

void EndPointFloatingMarker::Respawn() {
    Despawn();
    // MarkerPose reads the target without a check, so its callers test it first. With no target
    // the old marker just goes.
    if (cachedTarget) instance = Owner().GetScene().Create(endPointMarkerPrefab, MarkerPose());
}

void EndPointFloatingMarker::Despawn() { Destroy(std::exchange(instance, nullptr)); }

Pose EndPointFloatingMarker::MarkerPose() const {
    return {cachedTarget->Position() + kUp * height, Yaw(cachedTarget->EulerAngles().y + yawOffset)};
}

}  // namespace busline
