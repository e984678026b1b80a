#pragma once

#include <array>
#include <vector>

#include "engine/render/occluder.h"

namespace busline {

/// How steeply one must look up from a place to see over the blocks around it, by bearing and by distance.
class Skyline {
public:
    explicit Skyline(Vec3 eye);

    void Add(const Occluder::Block& block);
    /// A gap of a third of a degree or less may go unnoticed.
    bool Hides(const Bounds& bounds) const;

private:
    static constexpr int kRings = 16;
    /// For each ring around the eye, the greatest rise a metre of all that stands inside it.
    using Slopes = std::array<float, kRings>;

    Vec3 eye;
    std::vector<Slopes> bearings;
};

}  // namespace busline
