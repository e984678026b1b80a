#pragma once

#include <vector>

#include "engine/core/color.h"

/// Lines in the world, drawn over the picture for one frame. Call these from `OnDrawDebug`; they do nothing unless
/// `Engine::drawsDebug` is set.
namespace busline::DebugLines {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kYellow{1, 1, 0};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kPurple{0.6f, 0, 1};

struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
};

void Line(Vec3 from, Vec3 to, Color color);
inline void Ray(Vec3 from, Vec3 along, Color color) { Line(from, from + along, color); }
/// Lying flat unless it is turned.
void Circle(Vec3 center, float radius, Color color, Quat rotation = kNoRotation, int segments = 32);
void Sphere(Vec3 center, float radius, Color color);
void Box(Vec3 center, Vec3 size, Color color, Quat rotation = kNoRotation);

/// This frame's.
const std::vector<Segment>& Segments();

}  // namespace busline::DebugLines
