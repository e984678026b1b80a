#pragma once

#include <functional>

namespace busline {

/// Steps the running engine by hand. Its seconds are the engine's real time, which passes as fast as frames can run.
class HandClock {
public:
    float frameTime = 1.0f / 60;
    /// Before each frame, lets loads and requests finish, so that they never lose a race against the clock.
    /// Clear it to see a reply come late.
    bool waitsForBackground = true;

    void Step(int frames = 1) const;
    void Run(float seconds) const;
    /// Steps until the condition holds; false when it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30) const;
};

}  // namespace busline
