#include "game/missions/markers/end_point_floating_marker.h"

#include "engine/core/scene.h"

namespace busline {

void EndPointFloatingMarker::OnEnable() {
    nextSearchTime = 0;
    hasLoggedTimeout = false;
    searchStartTime = Time::Now();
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
    if (!missionManager) missionManager = FindOnTagged<MissionManager>(kMissionManagerTag);
    if (!missionManager) missionManager = FindFirst<MissionManager>(Inactive::Include);
    return missionManager != nullptr;
}

void EndPointFloatingMarker::KeepSearching() {
    const float searched = Time::Now() - searchStartTime;
    if (searched > searchTimeout) {
        if (!std::exchange(hasLoggedTimeout, true))
            Log::Warning("[EndPointFloatingMarker] Search timeout - MissionManager not found in any scene");
        return;
    }
    if (Time::Now() < nextSearchTime) return;
    nextSearchTime = Time::Now() + searchInterval;
    if (!TryFindMissionManager()) return;
    Log::Info("[EndPointFloatingMarker] Found MissionManager after {:.1f}s", searched);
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
    if (target && target == cachedTarget && instance) return;
    cachedTarget = target;
    Respawn();
}

void EndPointFloatingMarker::Respawn() {
    Despawn();
    if (cachedTarget) instance = Owner().GetScene().Create(endPointMarkerPrefab, MarkerPose());
}

void EndPointFloatingMarker::Despawn() { Destroy(std::exchange(instance, nullptr)); }

Pose EndPointFloatingMarker::MarkerPose() const {
    return {cachedTarget->Position() + kUp * height, Yaw(cachedTarget->EulerAngles().y + yawOffset)};
}

}  // namespace busline
