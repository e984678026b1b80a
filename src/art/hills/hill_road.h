#pragma once

#include "art/city/plan/path.h"
#include "art/hills/hill_layout.h"

namespace busline::art {

/// The road of a hill layout. Places on it are metres along its centre line.
struct HillRoad {
    static constexpr float kWidth = 9.6f;
    static constexpr float kSpawn = 32;
    static constexpr float kStartLine = 50;
    /// Past the finish line, to stop in.
    static constexpr float kRunOut = 70;

    explicit HillRoad(const HillLayout& layout);

    Path center;

    float FinishLine() const { return center.Length() - kRunOut; }
    /// Degrees of turn a metre; positive to the right.
    float BendAt(float along) const;
    /// Points of the centre line, closer together the tighter it bends, so that walls along them are smooth.
    std::vector<Vec3> BarrierPath() const;
};

}  // namespace busline::art
