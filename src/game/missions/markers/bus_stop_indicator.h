#pragma once

#include "engine/core/core.h"

namespace busline {

/// Makes a stop glow with bars that rise and fade.
class BusStopIndicator : public Component {
public:
    ObjectTemplate glowBarPrefab;  ///< With a `MeshRenderer` on its root.
    float spawnInterval = 0.15f;
    float riseDistance = 2;
    float fadeDuration = 1;

private:
    void OnStart() override;
    void SpawnBar();
    Routine AnimateBar(Ref<SceneObject> bar);
};

}  // namespace busline
