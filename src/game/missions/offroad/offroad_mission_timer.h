#pragma once

#include "engine/core/core.h"

namespace busline {

/// Times the off-road run, in game time.
class OffroadMissionTimer : public Singleton<OffroadMissionTimer> {
public:
    bool autoStartOnAwake = true;
    float autoStartDelay = 2;  ///< Seconds after the scene starts.

    /// Starts afresh, even when it is running.
    void StartMission();
    /// The run's seconds; 0 when it was not running.
    float StopMission();
    void ResetTimer() { startTime.reset(); }

    bool IsMissionActive() const { return startTime.has_value(); }
    /// 0 unless it is running.
    float GetElapsedTime() const { return startTime ? Time::Now() - *startTime : 0; }

private:
    void OnCreate() override { Claim(); }
    void OnStart() override;

    std::optional<float> startTime;  ///< Only while it runs.
};

}  // namespace busline
