/*
 * Turns positions and speeds into the bearings, brake demands and sight tests that a traffic car
 * drives by. The functions keep no state, so they may be called in any order.
 */
#include "kits/traffic/driving_rules.h"

#include "engine/physics/physics.h"

namespace busline::Civis {
namespace {

constexpr float kEmergencyBrake = 20000;
constexpr float kGentleBraking = 2.5f;  ///< m/s².

/// A lamp post or a passing van blocks a line, yet hides nothing.
constexpr LayerMask kHidingLayers{Layer::Default, Layer::Ground, Layer::Buildings};

bool Straddles(const Chord& line, const Chord& other) {
    const auto side = [&](Vec2 point) { return Cross(FromPlan(line.to - line.from), FromPlan(point - line.from)).y; };
    // Opposite signs mean opposite sides; an end exactly on the line gives 0 and does not count as
    // crossing.
    return side(other.from) * side(other.to) < 0;
}

}  // namespace

float GetAngulo(const Pose& origin, Vec3 target) {
    return Repeat(Heading(Inverse(origin.rotation) * (target - origin.position)), 360);
}

Turn TurnAt(float bearing) {
    if (bearing > 20 && bearing < 90) return Turn::Right;
    return bearing > 270 && bearing < 340 ? Turn::Left : Turn::None;
}

bool Intersect(const Chord& a, const Chord& b) { return Straddles(a, b) && Straddles(b, a); }

float OverSpeedBrake(float speed, float limit) { return speed > limit ? Lerp(100, 1000, (speed - limit) / 10) : 0; }

float ObstacleBrake(float speed, float distance) {
    // At 30 km/h with 10 m left this gives 648; the first test also keeps a distance of 0 from
    // dividing.
    return distance < 1 || speed < 0.5f ? kEmergencyBrake : 216 * speed / distance;
}

float ApproachSpeed(float finalSpeed, float distance) {
    // Works in m/s: to stop within 10 m, sqrt(2 * 2.5 * 10) is 7.1 m/s, about 25 km/h.
    const float arrival = finalSpeed / kKmhPerMps;
    return std::sqrt(std::max(arrival * arrival + 2 * kGentleBraking * distance, 0.0f)) * kKmhPerMps;
}

bool IsInSight(Vec3 from, Vec3 to, float height) {
    return !Physics::Linecast(from + kUp * height, to + kUp * height, {.layers = kHidingLayers});
}

}  // namespace busline::Civis
