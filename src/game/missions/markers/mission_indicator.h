#pragma once

#include "game/missions/career/mission_manager.h"

namespace busline {

/// Hangs an arrow over the start stop until the bus is there, and then over the end stop.
/// It does so for one route: `RefreshArrow` begins again.
class MissionIndicator : public Component {
public:
    ObjectTemplate arrowPrefab;
    Ref<MissionManager> missionManager;  ///< Found by type.

    void UpdateArrow(SceneObject* newTarget);
    void RefreshArrow();

private:
    void OnStart() override { Start(ShowFirstArrow()); }
    void OnFrame() override;
    Routine ShowFirstArrow();
    void ShowArrowAt(SceneObject* target);
    static bool PlayerReachedTarget(const SceneObject* target);

    Ref<SceneObject> currentArrow;
    bool atStart = true;
};

}  // namespace busline
