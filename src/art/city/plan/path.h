#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace busline::art {

/// A line through the world, measured in metres from its first point.
class Path {
public:
    Path() = default;
    explicit Path(std::span<const Vec3> points) { Append(points); }

    /// Straight runs between the corners, each corner cut by an arc of up to `radius`. No step exceeds `maxStep`.
    static Path Rounded(std::span<const Vec3> corners, float radius, float maxStep);
    /// The curve that leaves `from` and reaches `to` along their headings: an arc, where one fits.
    static Path Joining(const Pose& from, const Pose& to);

    const std::vector<Vec3>& Points() const { return points; }
    /// How far along each point lies.
    const std::vector<float>& Distances() const { return distances; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }

    /// Distances beyond either end give that end.
    Vec3 PointAt(float along) const;
    /// Upright, and facing along the path.
    Pose PoseAt(float along) const;
    /// How far along the path comes closest to `point`, heights aside.
    float Nearest(Vec3 point) const;
    float DistanceTo(Vec3 point) const;
    /// Evenly spread poses about `spacing` apart, half a gap in from each end.
    std::vector<Pose> Every(float spacing) const;

    Path Slice(float from, float to) const;
    Path Reversed() const;
    /// The parallel path that many metres to the left.
    Path Beside(float left) const;
    /// A point that repeats the last one is dropped.
    void Append(std::span<const Vec3> more);

private:
    /// The index of the point that ends the segment holding `along`.
    size_t SegmentEnd(float along) const;
    Vec3 DirectionAt(size_t point) const;

    std::vector<Vec3> points;
    std::vector<float> distances;
};

}  // namespace busline::art
