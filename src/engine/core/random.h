#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace busline {

/// A seeded stream of random numbers. Generators of art keep their own, so that a map is the same on every run.
class Rng {
public:
    explicit Rng(uint64_t seed = 0) : state(seed) {}

    uint32_t Bits();
    /// From 0 up to, but never, 1.
    float Value();
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// From `low` up to, but never, `end`; `low` when the range is empty.
    int Int(int low, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();

    /// `items` must not be empty.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return *(std::begin(items) + Int(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int n = static_cast<int>(std::size(items)); n > 1; --n) std::swap(items[n - 1], items[Int(0, n)]);
    }

private:
    uint64_t state;
};

/// The game's stream, seeded by the engine: `Random().Range(10, 20)`. Main thread only.
Rng& Random();

}  // namespace busline
