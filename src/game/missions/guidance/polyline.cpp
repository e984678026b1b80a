/*
 * Reshapes chains of points by adding, cutting or dropping points, and measures how far a place
 * lies from such a chain. The reshaping functions take a chain by value and return one, so the
 * result of one can feed the next. A chain is read as segments between neighbours, so loops start
 * at index 1 and look back.
 */
#include "game/missions/guidance/polyline.h"

#include "engine/render/debug_lines.h"

namespace busline {

std::vector<Vec3> DensifyPath(std::vector<Vec3> points, float step) {
    if (points.size() < 2) return points;
    std::vector<Vec3> dense{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        // With length 10 and step 4 there are 2 steps, at 4 and 8, and then the end at 10. For a
        // positive step, the test also keeps a zero length out of the division.
        const int steps = length > step ? FloorToInt(length / step) : 0;
        for (int n = 1; n <= steps; ++n) {
            dense.push_back(Lerp(points[i - 1], points[i], static_cast<float>(n) * step / length));
        }
        dense.push_back(points[i]);
    }
    return dense;
}

std::vector<Vec3> ChaikinSmooth(std::vector<Vec3> points, int passes) {
    for (; passes > 0 && points.size() > 2; --passes) {
        std::vector<Vec3> cut{points.front()};
        for (size_t i = 1; i < points.size(); ++i) {
            cut.push_back(Lerp(points[i - 1], points[i], 0.25f));
            cut.push_back(Lerp(points[i - 1], points[i], 0.75f));
        }
        // The cuts replace the points they are made from, so the ends are put back by hand: 3
        // points become 1 + 4 + 1 = 6.
        cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

std::vector<Vec3> SimplifyPath(std::vector<Vec3> points, float minDist) {
    if (points.size() <= 2) return points;
    std::vector<Vec3> kept{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        if (Distance(kept.back(), points[i]) >= minDist) kept.push_back(points[i]);
    }
    kept.push_back(points.back());
    return kept;
}

float DistanceToLineSegment(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 direction = Normalized(end - start);
    // The projection is clamped to the segment: from 0 to 10 along x, a point at x 14 and 3 to the
    // side projects to 14, is held at 10, and lies 5 away.
    return Distance(point, start + direction * Clamp(Dot(point - start, direction), 0, Distance(start, end)));
}

float DistanceToPolyline(Vec3 point, std::span<const Vec3> points) {
    float least = kFloatMax;
    for (size_t i = 1; i < points.size(); ++i) {
        least = std::min(least, DistanceToLineSegment(point, points[i - 1], points[i]));
    }
    return least;
}

void DrawDebugPolyline(std::span<const Vec3> points, Color color, float lift) {
    for (size_t i = 1; i < points.size(); ++i) {
        DebugLines::Line(points[i - 1] + kUp * lift, points[i] + kUp * lift, color);
    }
}

}  // namespace busline
