/*
 * Repeats an attempt across frames until it succeeds or the waits add up to the timeout.
 */
#include "engine/core/retry.h"

#include "engine/core/clock.h"

namespace busline {

Task<bool> KeepTrying(std::function<bool()> attempt, Retry retry) {
    for (float elapsed = 0; !attempt();) {
        if (retry.interval > 0) {
            co_await (retry.realTime ? RealSeconds(retry.interval) : Seconds(retry.interval));
            elapsed += retry.interval;
        } else {
            co_await NextFrame();
            elapsed += retry.realTime ? Time::RealDelta() : Time::Delta();
        }
        // Tested after the wait and before another try: with interval 1 and timeout 2 it tries at
        // 0 and 1, then gives up at 2.
        if (elapsed >= retry.timeout) co_return false;
    }
    co_return true;
}

}  // namespace busline
