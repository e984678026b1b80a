#pragma once

#include "engine/core/core.h"

namespace busline {

/// From 1 to 10000.
int GenerateStopIdFromPosition(Vec3 position);

/// Makes a stop of its object at the first frame: tag, stop id, door target and queue.
class BusStopSetupHelper : public Component {
public:
    Ref<SceneObject> busDoorTarget;  ///< The nearest door when empty.
    bool autoGenerateStopId = true;
    Ref<SceneObject> platformRoot;  ///< The stop itself when empty.
    float doorSearchRadius = 30;

    /// -1 when it is not to be generated.
    int GetStopId();
    SceneObject* FindNearestDoor() const;
    void SetupBusStopPassengers();

private:
    void OnStart() override;
    void FindDoor();
    void MarkDoor() const;

    int generatedStopId = -1;
};

}  // namespace busline
