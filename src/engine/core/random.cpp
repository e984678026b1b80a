/*
 * Draws every number from one 64-bit state that advances with each call, so the seed and the order
 * of calls decide all results.
 */
#include "engine/core/random.h"

#include "engine/core/statics.h"

namespace busline {
namespace {

Static<Rng> gameStream{Rng{}};

}  // namespace

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t Rng::Bits() {
    uint64_t z = state += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// A float holds 24 bits exactly, so the result cannot round up to 1.
float Rng::Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

int Rng::Int(int low, int end) {
    if (end <= low) return low;
    const auto count = static_cast<uint64_t>(int64_t{end} - low);
    return static_cast<int>(low + static_cast<int64_t>((Bits() * count) >> 32));
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0, 2 * kPi);
    // The square root spreads points evenly instead of crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Rng& Random() { return *gameStream; }

}  // namespace busline
