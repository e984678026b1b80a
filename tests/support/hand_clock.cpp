/*
 * Advances the engine in whole frames, so a wait is a number of frames and does not depend on how
 * fast the machine runs them.
 */
#include "support/hand_clock.h"

#include "engine/core/background.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace busline {

void HandClock::Step(int frames) const {
    for (int i = 0; i < frames; ++i) {
        if (waitsForBackground) Background::WaitUntilIdle(std::chrono::minutes(2));
        Engine::Current().Frame(frameTime);
    }
}

// At the default frame time, 0.2 seconds are 12 frames.
void HandClock::Run(float seconds) const { Step(RoundToInt(seconds / frameTime)); }

bool HandClock::RunUntil(const std::function<bool()>& condition, float seconds) const {
    // The condition is tested before the first frame and again after the last, so 0 seconds test
    // it once and step nothing.
    for (int framesLeft = RoundToInt(seconds / frameTime); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

}  // namespace busline
