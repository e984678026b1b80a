/*
 * Moves a clip's position on by one frame and says whether it still plays.
 */
#include "engine/audio/playhead.h"

#include <utility>

#include "engine/core/math.h"

namespace busline {

bool Playhead::Advance(float deltaTime, bool loops) {
    if (clip->samples.empty()) return false;
    // A negative pitch counts as 0 and holds the position.
    if (std::exchange(hasSounded, true)) seconds += deltaTime * std::max(pitch, 0.0f);
    if (loops) seconds = Repeat(seconds, clip->Length());
    return loops || seconds < clip->Length();
}

}  // namespace busline
