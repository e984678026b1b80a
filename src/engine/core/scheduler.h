#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace busline {

/// Resumes routines and timers. The game reaches it through `Component::Start`.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Adds the routine's handle to `owned` before the first step runs, so that this step can already stop it.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    void Resume(Wait::Point point);
    int RunningCount() const;

private:
    static void Step(detail::Fiber& fiber);

    std::vector<std::shared_ptr<detail::Fiber>> fibers;
};

}  // namespace busline
