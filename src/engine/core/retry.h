#pragma once

#include <functional>
#include <limits>

#include "engine/core/routine.h"

namespace busline {

inline constexpr float kNoTimeout = std::numeric_limits<float>::infinity();

/// How often a search looks again, and for how long.
struct Retry {
    float interval = 0;          ///< Seconds between tries; 0 tries every frame.
    float timeout = kNoTimeout;  ///< Seconds after which it gives up. It always tries once.
    bool realTime = false;       ///< Counts real seconds, which run on through a pause.
};

/// Tries at once and then as `retry` says until `attempt` succeeds. False once the time is up.
Task<bool> KeepTrying(std::function<bool()> attempt, Retry retry);

/// What `find` first gives, or null once the time is up.
template <class T>
Task<T*> SearchFor(std::function<T*()> find, Retry retry) {
    T* found = nullptr;
    co_await KeepTrying([&found, &find] { return (found = find()) != nullptr; }, retry);
    co_return found;
}

}  // namespace busline
