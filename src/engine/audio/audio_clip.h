#pragma once

#include <memory>
#include <string>
#include <vector>

namespace busline {

/// A mono sound in memory. Any thread may make one.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  ///< -1..1.

    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace busline
