/*
 * Works out each signal's aspect afresh from the clock in every frame and switches its objects to
 * match, so no state is carried over.
 */
#include "kits/traffic/traffic_lights.h"

#include "engine/core/clock.h"

namespace busline::Civis {

// With the default times a turn lasts 16 s and the cycle 32 s. Phase 1 runs 16 s ahead, so one
// phase is red throughout the other's turn.
Aspect TrafficLights::AspectOf(int phase) const {
    const float turn = greenTime + amberTime + clearingTime;
    const float time = Repeat(Time::Now() + cycleOffset + turn * static_cast<float>(phase), 2 * turn);
    if (time < greenTime) return Aspect::Green;
    return time < greenTime + amberTime ? Aspect::Amber : Aspect::Red;
}

void TrafficLights::OnFrame() {
    for (const Signal& signal : signals) {
        const Aspect aspect = AspectOf(signal.phase);
        SetActive(signal.red, aspect == Aspect::Red);
        SetActive(signal.amber, aspect == Aspect::Amber);
        SetActive(signal.green, aspect == Aspect::Green);
        SetActive(signal.stop, aspect != Aspect::Green);
    }
}

}  // namespace busline::Civis
