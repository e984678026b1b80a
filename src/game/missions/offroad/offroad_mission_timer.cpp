/*
 * Holds the start of a run as an optional time, where empty means no run, and turns it into
 * elapsed seconds when the run is stopped.
 */
#include "game/missions/offroad/offroad_mission_timer.h"

namespace busline {

void OffroadMissionTimer::OnStart() {
    if (autoStartOnAwake) After(autoStartDelay, [this] { StartMission(); });
}

void OffroadMissionTimer::StartMission() {
    startTime = Time::Now();
    Log::Info("[OffroadTimer] Mission started!");
}

float OffroadMissionTimer::StopMission() {
    if (!IsMissionActive()) {
        Log::Warning("[OffroadTimer] Mission was not active!");
        return 0;
    }
    // Read ahead of the reset, after which it would be 0.
    const float seconds = GetElapsedTime();
    ResetTimer();
    Log::Info("[OffroadTimer] Mission ended! Time: {:.2f}s ({:.2f} min)", seconds, seconds / 60);
    return seconds;
}

}  // namespace busline
