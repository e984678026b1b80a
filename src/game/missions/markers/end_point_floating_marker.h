#pragma once

#include "game/missions/career/mission_manager.h"
#include "game/missions/timed_search.h"

namespace busline {

/// Keeps one marker in the air over the end stop of the route that was armed last.
class EndPointFloatingMarker : public Component {
public:
    Ref<MissionManager> missionManager;  ///< Searched for when empty.
    ObjectTemplate endPointMarkerPrefab;
    float height = 4;
    float yawOffset = 0;
    bool keepFollowing = true;
    bool fallbackToStart = true;
    float searchInterval = 1.5f;
    float searchTimeout = 10;

    SceneObject* Marker() const { return instance; }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    bool TryFindMissionManager();
    void KeepSearching();
    void Attach();
    void HandleRouteInitialized() { RefreshTargetAndMaybeRespawn(); }
    void RefreshTargetAndMaybeRespawn();
    void Respawn();
    void Despawn();
    Pose MarkerPose() const;

    Ref<SceneObject> cachedTarget;
    Ref<SceneObject> instance;
    TimedSearch search;
};

}  // namespace busline
