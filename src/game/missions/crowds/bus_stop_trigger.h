#pragma once

#include "engine/physics/rigid_body.h"
#include "game/missions/crowds/bus_stop_peoples.h"

namespace busline {

class BusDoorController;

/// Boards the people of any stop that the bus has stood near for a while, on a route or not.
class BusStopTrigger : public Component {
public:
    float stoppedSpeedThreshold = 0.5f;  ///< m/s.
    float stopDuration = 2;
    Ref<SceneObject> busTransform;  ///< Its own object when empty.

    void ManualTriggerBoarding() { TriggerBoarding(); }

private:
    void OnStart() override;
    void OnFrame() override;
    float MeasureSpeed();
    void TriggerBoarding();

    Ref<RigidBody> busRigidbody;
    Ref<BusDoorController> doors;
    Ref<busStopPeoples> peopleManager;
    float stoppedTimer = 0;
    bool hasTriggeredBoarding = false;
    Vec3 lastPosition{0};
};

}  // namespace busline
