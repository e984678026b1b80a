/*
 * Works out the rounding, springs, angles, rotations, noise and boxes declared in the header.
 * Variants share one core: the scalar and angle springs run through the `Vec3` one, and
 * conversions to `int` through a single saturating step. Vectors too short to have a direction
 * normalise to zero, which the rotation builders turn into no rotation. Nothing is kept between
 * calls; a spring's velocity belongs to the caller, who passes it back at each step.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <cstdint>

namespace busline {
namespace {

constexpr float kTinyLength = 1e-5f;

int SaturateToInt(double whole) {
    // Every comparison with NaN is false, so the clamp would turn it into the lowest `int`.
    if (std::isnan(whole)) return 0;
    return static_cast<int>(Clamp(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    // Zero needs its own test: with a negative `maxStep`, which backs away from the target, the
    // division below would give NaN.
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) * (maxStep / distance);
}

float Gradient(int cellX, int cellY, Vec2 offset) {
    // Unsigned, so that negative cells and overflow wrap in a defined way. The top three bits of
    // the hash then pick one of eight directions.
    uint32_t hash = static_cast<uint32_t>(cellX) * 0x9E3779B1u ^ static_cast<uint32_t>(cellY) * 0x85EBCA77u;
    hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
    static constexpr float kDiagonal = 0.7071f;
    static constexpr Vec2 kDirections[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                                           {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
    return Dot(kDirections[hash >> 29], offset);
}

}  // namespace

int RoundToInt(double value) { return SaturateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return SaturateToInt(std::floor(value)); }
int CeilToInt(double value) { return SaturateToInt(std::ceil(value)); }
int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<double>(a) + b); }

bool Approximately(float a, float b) {
    // The tolerance is relative: near 1000 a gap under about 0.001 passes, but 1e-10 does not
    // equal 0. The denormal floor lets 0 equal 0 under the strict comparison.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

// `floor` makes negatives wrap upwards: -30 with length 360 gives 330. The clamp catches results
// that rounding puts just outside.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
// A triangle wave: 7 with length 5 repeats to 7 within 10, lies 2 from the middle and gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return StepTowards(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return StepTowards(current, target, maxStep); }

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    // Keeps the division below finite when the smooth time is zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    // A gap too long for `maxSpeed` is shortened, so the spring pulls towards a nearer point,
    // `current - offset`, for this step.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 travel = (velocity + omega * offset) * deltaTime;
    const Vec3 next = current - offset + (offset + travel) * decay;
    velocity = (velocity - omega * travel) * decay;

    // Positive once `next` lies beyond the target as seen from `current`. Stopping there with no
    // velocity keeps the spring from swinging back.
    const bool overshot = Dot(target - current, next - target) > 0;
    if (overshot) velocity = Vec3{0};
    return overshot ? target : next;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 along = kRight * velocity;
    const float next = SmoothDamp(kRight * current, kRight * target, along, smoothTime, deltaTime, maxSpeed).x;
    velocity = along.x;
    return next;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The target is restated next to `current`, so 350 heads for 370 rather than back to 10. The
    // result can therefore leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 Normalized(Vec2 v) { return ToPlan(Normalized(FromPlan(v))); }

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : Vec3{0};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

float Angle(Vec2 a, Vec2 b) { return Angle(FromPlan(a), FromPlan(b)); }

float Angle(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the cosine just past 1, where `acos` gives NaN.
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // turn, so the result stays within 0..180.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }
float Heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

Quat Euler(Vec3 degrees) { return Yaw(degrees.y) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward); }

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = Length(Flat(forward));

    // Looking straight up or down, yaw and roll are the same turn; it is all reported as yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level) * kRadToDeg;
    // A vertical `forward` has no heading, so `right` stands in for it; that points to 90 when yaw
    // is 0.
    const float yaw = vertical ? Heading(right) - 90 : Heading(forward);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y) * kRadToDeg;
    // Without the zeroing, a rounding error of -0.00001 would be reported as almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{0} ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{0}) return kNoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is zero or parallel to `forward`, so any sideways axis will do. World x serves unless
    // `forward` runs close to it.
    if (right == Vec3{0}) right = Normalized(ProjectOnPlane(std::abs(forward.x) < 0.9f ? kRight : kForward, forward));
    // The columns are the turned x, y and z axes, and must be perpendicular and of unit length for
    // the conversion to hold.
    return glm::quat_cast(glm::mat3{right, Cross(forward, right), forward});
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float PerlinNoise(float x, float y) {
    const Vec2 corner{std::floor(x), std::floor(y)};
    const Vec2 inside = Vec2{x, y} - corner;
    const IVec2 cell{corner};
    const auto at = [&](int dx, int dy) { return Gradient(cell.x + dx, cell.y + dy, inside - Vec2(dx, dy)); };
    const float across = SmoothStep(inside.x);
    // At whole coordinates the one corner with any weight has a zero offset, so the noise there is
    // exactly 0.5. The smoothed weights are flat at cell edges, which hides the seams.
    return 0.5f + 0.7f * Lerp(Lerp(at(0, 0), at(1, 0), across), Lerp(at(0, 1), at(1, 1), across), SmoothStep(inside.y));
}

Mat4 ToMatrix(const Pose& pose, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{pose.position, 1}};
}

void Bounds::Include(Vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has centre and size zero, and would otherwise turn into a point at the matrix's
    // position.
    if (IsEmpty()) return {};
    const Vec3 center{matrix * Vec4{Center(), 1}};
    const Vec3 half = Size() * 0.5f;
    // Absolute axes give the furthest reach of any corner: a cube of half size 1 turned 45 degrees
    // about y reaches 1.41 along x and z.
    const Vec3 reach =
        glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
    return {center - reach, center + reach};
}

}  // namespace busline

fmt::format_context::iterator fmt::formatter<busline::Vec3>::format(const busline::Vec3& v, format_context& context) {
    return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}
