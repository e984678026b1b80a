#pragma once

#include "art/hills/hill_road.h"

namespace busline::art {

/// The lie of the land: a grid of heights that passes through the road and the spot heights, with the waters and
/// the road's bed cut into it and a ring of mountains round it. Places are (x, z).
class HillLand {
public:
    static constexpr float kStep = 6.25f;
    static constexpr float kRiverHalfWidth = 5;
    /// The road is carried by a bridge wherever it is this near to water.
    static constexpr float kBridgeReach = 17;

    struct Sample {
        float height = 0;
        float fromRoad = 0;   ///< Metres from its centre line.
        float fromWater = 0;  ///< Metres from the bank; negative in the water.
    };

    HillLand(const HillLayout& layout, const HillRoad& road);

    const Path river;

    IVec2 Points() const { return points; }
    Vec2 PlaceOf(IVec2 point) const { return origin + Vec2{point} * kStep; }
    /// Beyond the grid, its edge.
    const Sample& At(IVec2 point) const;
    /// Each square is split as a `HeightFieldCollider` splits it.
    Sample At(Vec2 place) const;
    Vec3 On(Vec2 place) const { return FromPlan(place, At(place).height); }
    /// Points uphill; its length is the rise in a metre.
    Vec2 SlopeAt(Vec2 place) const;

private:
    Vec2 origin;
    IVec2 points;
    std::vector<Sample> samples;
};

}  // namespace busline::art
