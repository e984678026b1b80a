#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

// The world is left-handed: x right, y up, z forward. Lengths are metres and angles degrees.
namespace busline {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kFloatMax = std::numeric_limits<float>::max();
inline constexpr float kKmhPerMps = 3.6f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Unlike `std::clamp`, safe for an empty range: `low` wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::max(low, std::min(value, high));
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1, here and in the other blends.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, as 0..1; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// Halves go to the even neighbour. Saturates at the ends of `int`; NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturatingAdd(int a, int b);
inline int SaturatingSubtract(int a, int b) { return RoundToInt(static_cast<double>(a) - b); }
bool Approximately(float a, float b);

/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// The blend factor that closes a gap at the same pace whatever the frame rate.
inline float Damp(float sharpness, float deltaTime) { return 1 - std::exp(-sharpness * deltaTime); }

/// A critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kFloatMax);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kFloatMax);

/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kFloatMax);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

/// A vector too short to have a direction gives zero, not NaN.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Between the world and a plan of it, whose y is the world's z.
inline Vec2 ToPlan(Vec3 v) { return {v.x, v.z}; }
inline Vec3 FromPlan(Vec2 v, float height = 0) { return {v.x, height, v.y}; }

/// 0..180; 0 when either vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Positive when the turn from `from` to `to` is clockwise seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Compass heading of a direction in -180..180: 0 along z, 90 along x.
float Heading(Vec3 direction);

/// Applied z, then x, then y. Positive pitch (x) looks down, positive yaw (y) turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3{pitch, yaw, roll}); }
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees) { return AngleAxis(degrees, kUp); }
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Slerp(Quat from, Quat to, float t);

template <class T>
T QuadraticBezier(const T& p0, const T& p1, const T& p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

/// Smooth gradient noise in about 0..1, the same on every run.
float PerlinNoise(float x, float y);

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    Vec3 TransformPoint(Vec3 local) const { return position + rotation * local; }
    Vec3 Forward() const { return rotation * kForward; }
    Vec3 Right() const { return rotation * kRight; }
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
};

Mat4 ToMatrix(const Pose& pose, Vec3 scale = Vec3{1});

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{kFloatMax};
    Vec3 max{-kFloatMax};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3{0} : max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace busline

/// Prints "(1.00, 2.00, 3.00)".
template <>
struct fmt::formatter<busline::Vec3> {
    static constexpr auto parse(format_parse_context& context) { return context.begin(); }
    static format_context::iterator format(const busline::Vec3& v, format_context& context);
};
