/*
 * Builds lines out of points and finds places along them. `Append` alone fills the points and
 * their running distances, so the two lists stay equally long and the distances rise. Lookups pick
 * a segment by its distances and blend between its two ends. Slicing, reversing and shifting make
 * new paths, which are measured afresh. Lengths include climbs, while headings and nearness are
 * judged in plan.
 */
#include "art/city/plan/path.h"

namespace busline::art {
namespace {

constexpr float kSamePoint = 0.05f;
constexpr float kDegreesPerStep = 9;

Pose Facing(Vec3 position, Vec3 direction) { return {position, Yaw(Heading(direction))}; }

}  // namespace

Path Path::Rounded(std::span<const Vec3> corners, float radius, float maxStep) {
    Path path(corners.first(1));
    const auto runTo = [&](Vec3 end) {
        const Vec3 start = path.points.back();
        // Rounded up to keep within `maxStep`: 20 m at 8 m a step gives 3 steps of 6.7 m.
        const int steps = CeilToInt(Distance(start, end) / maxStep);
        for (int i = 1; i <= steps; ++i) path.Append({{Lerp(start, end, static_cast<float>(i) / steps)}});
    };
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 in = corners[i] - corners[i - 1];
        const Vec3 out = corners[i + 1] - corners[i];
        // An arc may use half of the shorter run beside it, so the arcs at both ends of a run
        // never overlap.
        const float room = std::min(busline::Length(in), busline::Length(out)) / 2;
        // An arc of radius r touches both runs r * tan(turn / 2) from the corner: 55 m for a right
        // angle at radius 55. With less room the arc gets tighter.
        const float cut = std::min(room, radius * std::tan(Angle(in, out) * kDegToRad / 2));
        const Pose entry = Facing(corners[i] - Normalized(in) * cut, in);
        runTo(entry.position);
        path.Append(Joining(entry, Facing(corners[i] + Normalized(out) * cut, out)).points);
    }
    runTo(corners.back());
    return path;
}

Path Path::Joining(const Pose& from, const Pose& to) {
    const float turn = Angle(from.Forward(), to.Forward());
    const float quarterCosine = std::cos(turn * kDegToRad / 4);
    // This handle length makes a cubic Bezier follow a circular arc closely. Straight on it is a
    // third of the gap; for a right angle it is about 0.39 of it.
    const float handle = Distance(from.position, to.position) / (3 * quarterCosine * quarterCosine);
    const Vec3 leaving = from.position + from.Forward() * handle;
    const Vec3 arriving = to.position - to.Forward() * handle;

    Path path;
    // The minimum of 4 matters when the headings agree but the ends lie side by side: the turn is
    // 0, yet the curve is an S.
    const int steps = std::max(4, CeilToInt(turn / kDegreesPerStep));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        path.Append({{Lerp(QuadraticBezier(from.position, leaving, arriving, t),
                           QuadraticBezier(leaving, arriving, to.position, t), t)}});
    }
    return path;
}

// Needs two points or more. With distances 0, 10 and 20, a place at 10 belongs to the segment
// ending at point 2; so does 25, by the clamp.
size_t Path::SegmentEnd(float along) const {
    const auto after = static_cast<size_t>(std::ranges::upper_bound(distances, along) - distances.begin());
    return Clamp(after, 1, points.size() - 1);
}

// Both neighbouring segments count equally, however long they are, so a heading blended between
// points does not jump at a corner.
Vec3 Path::DirectionAt(size_t point) const {
    const Vec3 in = point > 0 ? points[point] - points[point - 1] : Vec3{0};
    const Vec3 out = point + 1 < points.size() ? points[point + 1] - points[point] : Vec3{0};
    return Normalized(Normalized(Flat(in)) + Normalized(Flat(out)));
}

Vec3 Path::PointAt(float along) const {
    if (points.size() < 2) return points.at(0);
    const size_t end = SegmentEnd(along);
    return Lerp(points[end - 1], points[end], InverseLerp(distances[end - 1], distances[end], along));
}

Pose Path::PoseAt(float along) const {
    if (points.size() < 2) return {points.at(0)};
    const size_t end = SegmentEnd(along);
    const float t = InverseLerp(distances[end - 1], distances[end], along);
    return Facing(PointAt(along), Lerp(DirectionAt(end - 1), DirectionAt(end), t));
}

float Path::Nearest(Vec3 point) const {
    float best = 0;
    float least = kFloatMax;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 run = Flat(points[i] - points[i - 1]);
        const Vec3 toPoint = Flat(point - points[i - 1]);
        // `Append` drops points that coincide in plan, so `run` has a length to divide by.
        const float t = Clamp01(Dot(toPoint, run) / LengthSquared(run));
        if (const float gap = LengthSquared(toPoint - run * t); gap < least) {
            least = gap;
            best = Lerp(distances[i - 1], distances[i], t);
        }
    }
    return best;
}

float Path::DistanceTo(Vec3 point) const { return Distance(ToPlan(PointAt(Nearest(point))), ToPlan(point)); }

std::vector<Pose> Path::Every(float spacing) const {
    // 100 m at a spacing of 30 gives 3 poses, at 16.7, 50 and 83.3 m. A very short path still gets
    // one, in its middle.
    const int count = std::max(1, RoundToInt(Length() / spacing));
    std::vector<Pose> poses;
    for (int i = 0; i < count; ++i) poses.push_back(PoseAt(Length() * (static_cast<float>(i) + 0.5f) / count));
    return poses;
}

Path Path::Slice(float from, float to) const {
    // A stub of a segment at either end would give that end a heading of its own.
    constexpr float kShortestEnd = 1;
    Path slice({{PointAt(from)}});
    for (size_t i = 0; i < points.size(); ++i) {
        if (distances[i] > from + kShortestEnd && distances[i] < to - kShortestEnd) slice.Append({{points[i]}});
    }
    slice.Append({{PointAt(to)}});
    return slice;
}

Path Path::Reversed() const { return Path(std::vector(points.rbegin(), points.rend())); }

Path Path::Beside(float left) const {
    std::vector<Vec3> moved;
    for (size_t i = 0; i < points.size(); ++i) moved.push_back(points[i] + Cross(DirectionAt(i), kUp) * left);
    return Path(moved);
}

void Path::Append(std::span<const Vec3> more) {
    for (const Vec3 point : more) {
        // Compared in plan with the last point kept, so a step straight up is dropped too.
        if (!points.empty() && Distance(ToPlan(points.back()), ToPlan(point)) < kSamePoint) continue;
        distances.push_back(points.empty() ? 0 : Length() + Distance(points.back(), point));
        points.push_back(point);
    }
}

}  // namespace busline::art
