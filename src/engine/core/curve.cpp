/*
 * Evaluates a curve as cubic Hermite pieces, one between each two neighbouring keys, shaped by
 * their values and slopes.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace busline {

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve{keys};
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key& from = curve.keys[i - 1];
        Key& to = curve.keys[i];
        // Equal slopes at both ends make the cubic a straight line: from (0, 0) to (2, 6) both are
        // 3.
        from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so `span` is above zero even where two keys share a
    // time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // Slopes are per unit of time, hence the factor `span`. From 0 to 1 with flat slopes, t = 0.25
    // gives 0.0625 * 2.5, about 0.156.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inSlope);
}

}  // namespace busline
