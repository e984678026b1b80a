#pragma once

#include <array>
#include <vector>

#include "engine/render/occluder.h"

namespace busline {

/// How steeply one must look up from a place to see over the blocks and the land around it, by bearing and by
/// distance.
class Skyline {
public:
    explicit Skyline(Vec3 eye);

    void Add(const Occluder::Block& block);
    /// Land hides nothing from an eye that is not above it. It must outlive the skyline, which looks at it only along
    /// the bearings that it is asked about.
    void Add(const Occluder::Ground& ground);
    void Add(const Occluder::Ground&& ground) = delete;
    /// A gap of a third of a degree or less may go unnoticed.
    bool Hides(const Bounds& bounds) const;

    /// Of distance around the eye.
    static constexpr int kRings = 24;

private:
    /// For each ring around the eye, the greatest rise a metre of all that stands inside it.
    using Slopes = std::array<float, kRings>;

    const Slopes& SlopesAt(int bearing) const;
    void AddLand(size_t bearing) const;

    Vec3 eye;
    mutable std::vector<Slopes> bearings;
    std::vector<const Occluder::Ground*> lands;
    mutable std::vector<bool> hasLand;  ///< By bearing: whether the lands are in its slopes yet.
};

}  // namespace busline
