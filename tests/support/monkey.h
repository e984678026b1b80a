#pragma once

#include <set>

#include "engine/core/random.h"
#include "support/menu_ways.h"

namespace busline {

/// Taps, drags, holds and types at random, with several fingers at once. The same seed does the same again.
class Monkey {
public:
    Monkey(const HandClock& clock, uint64_t seed) : clock(clock), rng(seed) {}

    /// The names of controls that it never touches, which keeps it in one place.
    Presses spared;

    /// Ends with every finger and key let go.
    void Play(float seconds);
    /// The names of the controls that it has touched.
    const std::set<std::string>& Touched() const { return touched; }

private:
    void Act();
    void UseFinger(int finger);
    void UseKey();
    void LetGo();
    Vec2 Anywhere();
    Vec2 OnSomeControl();

    const HandClock& clock;
    Rng rng;
    std::map<int, Vec2> fingersDown;
    std::set<Key> keysDown;
    std::set<std::string> touched;
};

}  // namespace busline
