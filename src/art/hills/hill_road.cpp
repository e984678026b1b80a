/*
 * Turns the corners of a layout into the centre line of the road, rounding the bends in plan first
 * and adding heights after. The finished line then answers how sharply it bends and where barriers
 * should have their joints.
 */
#include "art/hills/hill_road.h"

namespace busline::art {
namespace {

constexpr float kWidestBend = 70;
constexpr float kStep = 2.5f;
constexpr int kSmoothingPasses = 24;

/// Takes out the kinks where arcs and gradients meet.
void Smooth(std::vector<Vec3>& points) {
    for (int pass = 0; pass < kSmoothingPasses; ++pass) {
        // Each pass reads a copy, so no point sees a neighbour already moved. A height of 6
        // between zeros becomes 4, with 1 on either side; the end points stay put.
        const std::vector<Vec3> before = points;
        for (size_t i = 1; i + 1 < points.size(); ++i)
            points[i] = (before[i - 1] + before[i] * 4.0f + before[i + 1]) / 6.0f;
    }
}

}  // namespace

HillRoad::HillRoad(const HillLayout& layout) {
    std::vector<Vec3> corners;
    for (const Vec3 corner : layout.road) corners.push_back(Flat(corner));
    const Path plan = Path::Rounded(corners, kWidestBend, kWidestBend);

    std::vector<Vec3> profile;
    // A height profile with distance along the plan as x: a corner 30 m high, nearest to the plan
    // at 120 m, becomes (120, 30, 0).
    for (const Vec3 corner : layout.road) profile.push_back({plan.Nearest(corner), corner.y, 0});
    const Path heights(profile);

    std::vector<Vec3> points;
    for (float along = 0; along <= plan.Length(); along += kStep)
        points.push_back(plan.PointAt(along) + kUp * heights.PointAt(heights.Nearest(kRight * along)).y);
    Smooth(points);
    center = Path(points);
}

float HillRoad::BendAt(float along) const {
    constexpr float kReach = 5;
    return SignedAngle(center.PoseAt(along - kReach).Forward(), center.PoseAt(along + kReach).Forward(), kUp) /
           (2 * kReach);
}

std::vector<Vec3> HillRoad::BarrierPath() const {
    constexpr float kLongestPiece = 10;
    constexpr float kSharpestJoint = 3.5f;
    constexpr float kSearchStep = 0.5f;
    Pose last = center.PoseAt(0);
    std::vector<Vec3> points{last.position};
    for (float along = 0; along < center.Length(); along += kSearchStep) {
        const Pose pose = center.PoseAt(along);
        // Both are measured from the last point kept, so a gentle bend adds up until it needs a
        // joint: at 1 degree a metre, about every 3.5 m.
        if (Distance(last.position, pose.position) < kLongestPiece &&
            Angle(last.Forward(), pose.Forward()) < kSharpestJoint)
            continue;
        points.push_back(pose.position);
        last = pose;
    }
    points.push_back(center.Points().back());
    return points;
}

}  // namespace busline::art
