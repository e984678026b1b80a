#pragma once

#include "engine/core/math.h"

/// The arithmetic of a traffic car's driver. Speeds are km/h; a brake demand times `brakePower` is a torque.
namespace busline::Civis {

/// Slower than this counts as standing.
inline constexpr float kStandingSpeed = 2;

enum class Turn { None, Left, Right };

/// A straight line on the plan.
struct Chord {
    Vec2 from;
    Vec2 to;
};

/// The bearing of a point from a pose: 0 to 360, clockwise from straight ahead.
float GetAngulo(const Pose& origin, Vec3 target);
Turn TurnAt(float bearing);
bool Intersect(const Chord& a, const Chord& b);

float OverSpeedBrake(float speed, float limit);
float ObstacleBrake(float speed, float distance);
/// The fastest from which gentle braking reaches `finalSpeed` within `distance`.
float ApproachSpeed(float finalSpeed, float distance);

/// Whether neither a building nor the land stands between two points, both raised by `height`.
bool IsInSight(Vec3 from, Vec3 to, float height);

}  // namespace busline::Civis
