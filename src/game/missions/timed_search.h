#pragma once

#include <string_view>
#include <utility>

#include "engine/core/core.h"
#include "game/missions/career/mission_manager.h"

namespace busline {

/// Paces the search for something that a scene still to come may bring, and gives it up after a while.
class TimedSearch {
public:
    void Begin() {
        *this = {};
        startTime = Time::Now();
    }

    float Elapsed() const { return Time::Now() - startTime; }

    /// True once every `interval` until `timeout` has passed. Then the warning is logged, once.
    bool IsDue(float interval, float timeout, std::string_view warning) {
        if (Elapsed() > timeout) {
            if (!std::exchange(hasWarned, true)) Log::Warning("{}", warning);
            return false;
        }
        if (Time::Now() < nextTime) return false;
        nextTime = Time::Now() + interval;
        return true;
    }

private:
    float startTime = 0;
    float nextTime = 0;
    bool hasWarned = false;
};

/// Also one that free driving has switched off.
inline MissionManager* FindAnyMissionManager() {
    auto* tagged = FindOnTagged<MissionManager>(kMissionManagerTag);
    return tagged ? tagged : FindFirst<MissionManager>(Inactive::Include);
}

}  // namespace busline
