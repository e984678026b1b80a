/*
 * Reacts to the player reaching the start and end of a route. The start trigger asks the mission
 * manager to start, then wakes the crowds through the connector if the scene has one, or directly
 * if not.
 */
#include "game/missions/stops/mission_triggers.h"

#include "game/missions/career/mission_manager.h"
#include "game/missions/crowds/bus_stop_peoples.h"

namespace busline {

void MissionPassengerConnector::OnStart() {
    passengerManager = FindFirst<busStopPeoples>();
    if (!passengerManager) Log::Warning("MissionPassengerConnector: No busStopPeoples found in scene!");
}

void MissionPassengerConnector::NotifyMissionStarted() {
    if (notified) return;
    if (!passengerManager) return Log::Warning("Cannot notify passenger manager - not found!");
    passengerManager->OnMissionStarted();
    // Set only after the crowds were told, so a call that found no passenger manager does not use
    // up the one notification.
    notified = true;
    Log::Info("Mission started - passengers will now spawn at bus stops!");
}

void MissionStartTrigger::OnPlayerEnter() {
    if (triggered) return;
    auto* manager = FindFirst<MissionManager>();
    // Returning before `triggered` is set lets a later entry try again once a manager exists.
    if (!manager) return;
    manager->TryStartMission();
    triggered = true;
    NotifyPassengerSystem();
}

void MissionStartTrigger::NotifyPassengerSystem() {
    if (auto* connector = FindFirst<MissionPassengerConnector>()) {
        connector->NotifyMissionStarted();
        Log::Info("✓ Notified passenger system via connector");
    } else if (auto* crowds = FindFirst<busStopPeoples>()) {
        crowds->OnMissionStarted();
        Log::Info("✓ Notified passenger system directly");
    } else {
        Log::Warning("⚠ No passenger system found to notify!");
    }
}

void MissionEndTrigger::OnPlayerEnter() {
    if (completed) return;
    if (const auto* manager = FindFirst<MissionManager>()) manager->OnMissionComplete();
    completed = true;
    Log::Info("Mission Completed: Player reached the destination.");
}

}  // namespace busline
