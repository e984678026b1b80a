#pragma once

#include "engine/core/core.h"
#include "game/bus/player_trigger.h"

namespace busline {

class busStopPeoples;

/// Wakes the crowds at the stops, once. It sits beside the `MissionManager`.
class MissionPassengerConnector : public Component {
public:
    void NotifyMissionStarted();

private:
    void OnStart() override;

    Ref<busStopPeoples> passengerManager;
    bool notified = false;
};

/// Asks for the armed route to start and wakes the crowds, the first time that the bus enters its volume.
class MissionStartTrigger : public PlayerTrigger {
public:
    static void NotifyPassengerSystem();

private:
    void OnPlayerEnter() override;

    bool triggered = false;
};

/// Logs the first time that the bus enters its volume.
class MissionEndTrigger : public PlayerTrigger {
    void OnPlayerEnter() override;

    bool completed = false;
};

}  // namespace busline
