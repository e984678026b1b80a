#pragma once

#include <chrono>
#include <set>

#include "engine/render/passes/world_pass.h"

namespace busline {

/// Draws something of every loaded material, in view or not, so that its shaders are compiled and its textures
/// uploaded. Each of those stalls a frame, which is better done behind a loading screen than at a street corner.
class Rehearsal {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// Goes on from where it stopped, and leaves rubbish in the target. True when nothing is left to do.
    bool Continue(WorldPass& pass, const View& view, const SunShadows& shadows, Deadline deadline);

private:
    /// A material, whether it receives shadows, and the number of spot lights on it.
    std::set<std::tuple<const Material*, bool, size_t>> done;
};

}  // namespace busline
