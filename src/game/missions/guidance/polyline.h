#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"

// The steps from a chain of waypoints to a smooth route. Each keeps both ends.
namespace busline {

/// Adds a point every `step` metres along each longer segment.
std::vector<Vec3> DensifyPath(std::vector<Vec3> points, float step);
/// Cuts every corner; a pass doubles the points.
std::vector<Vec3> ChaikinSmooth(std::vector<Vec3> points, int passes);
/// Drops the inner points that are closer than `minDist` to the last one kept.
std::vector<Vec3> SimplifyPath(std::vector<Vec3> points, float minDist);

float DistanceToLineSegment(Vec3 point, Vec3 start, Vec3 end);
/// `kFloatMax` when there is no segment.
float DistanceToPolyline(Vec3 point, std::span<const Vec3> points);

/// "(1.00, 2.00)", for the log.
inline std::string PointText(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }
void DrawDebugPolyline(std::span<const Vec3> points, Color color, float lift = 0);

}  // namespace busline
