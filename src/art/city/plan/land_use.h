#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace busline::art {

/// A rectangle of land. Its pose is the middle of its front, with z pointing into it, away from the road.
struct Plot {
    Pose pose;
    float width = 0;
    float depth = 0;

    Vec3 Center() const { return pose.TransformPoint({0, 0, depth / 2}); }
    Plot Grown(float margin) const { return {pose * Pose{{0, 0, -margin}}, width + 2 * margin, depth + 2 * margin}; }
};

/// In rising order of claim. From `Built` on, the ground is covered.
enum class Use : uint8_t { Backland, Roadside, Yard, Reserved, Built, Road };

/// What each square metre of a town is taken for. Outside its area everything is reserved.
class LandUse {
public:
    explicit LandUse(Rect area);

    /// A stronger claim stays.
    void Claim(const Plot& plot, Use use);
    void Claim(Vec2 center, float radius, Use use);

    Use At(Vec2 place) const;
    Use Strongest(const Plot& plot) const;
    Use Weakest(const Plot& plot) const;

private:
    std::vector<Use> UsesIn(const Plot& plot) const;
    void ForEachSquare(Vec2 center, float reach, const std::function<void(Vec2 middle, Use&)>& visit);

    Vec2 origin;
    IVec2 size;
    std::vector<Use> squares;
};

}  // namespace busline::art
