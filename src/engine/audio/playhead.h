#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace busline {

/// How far one playing of a clip has come.
struct Playhead {
    uint64_t id = 0;
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    float seconds = 0;
    bool hasSounded = false;

    /// False once it has run out. The frame in which it was started does not count.
    bool Advance(float deltaTime, bool loops);
};

}  // namespace busline
