#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// Keeps the minimap's camera straight above the bus, with the bus's heading at the top of the picture.
class MinimapFollow : public Component {
public:
    std::string playerName = "BusModel-5";
    bool partialMatch = false;  ///< Failing the very name, one that contains it will do.
    bool includeInactive = true;
    float firstScanTimeout = 3;  ///< Real seconds.
    float continuousCheckInterval = 1;
    float x = 0;  ///< The camera's offset from the bus.
    float y = 50;
    float z = 0;
    bool rotateMapWithPlayer = true;
    float yawOffset = 0;
    Ref<SceneObject> player;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void StartScan();
    Routine Scan();
    Routine WatchForLoss();
    SceneObject* FindByName() const;

    RoutineHandle scanning;
    bool wasBound = false;
};

}  // namespace busline
