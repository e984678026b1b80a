#pragma once

#include <initializer_list>
#include <vector>

namespace busline {

/// A value drawn over time (or speed, or revs) as a cubic through keys. It is flat beyond its ends.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    /// Keys in rising time. Slopes left at 0 ease in and out of every key.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// Straight lines between the keys, whatever slopes they carry.
    static Curve Linear(std::initializer_list<Key> keys);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    bool IsEmpty() const { return keys.empty(); }
    /// An empty curve gives 0.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace busline
