#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace busline {

/// A mono sound in memory. Any thread may make one.
struct AudioClip {
    /// A sample at full loudness. Sixteen bits are all that the output plays, and the sounds of a game are many seconds
    /// long: floats would take twice the memory here and again in the output's copy.
    static constexpr float kFullScale = 32767;

    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
    /// -1..1.
    float At(size_t index) const { return samples[index] / kFullScale; }
};

/// The sample nearest to a loudness of -1..1.
inline int16_t ToSample(float loudness) {
    return static_cast<int16_t>(std::lround(std::clamp(loudness, -1.0f, 1.0f) * AudioClip::kFullScale));
}

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace busline
