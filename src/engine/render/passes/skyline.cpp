#include "engine/render/passes/skyline.h"

#include <cmath>

namespace busline {
namespace {

constexpr int kBearings = 1024;
constexpr float kBearingsPerRadian = kBearings / (2 * kPi);
constexpr float kRingWidth = 8;
/// Nearer than this, a wall may be cut open by the camera's near plane.
constexpr float kClearance = 1;

/// Between two bearings, which may lie outside one turn.
struct Arc {
    float from = kFloatMax;
    float to = -kFloatMax;
};

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x); }
size_t Wrapped(int bearing) { return static_cast<size_t>(bearing) % kBearings; }

Vec2 DirectionOf(int bearing) {
    static const auto kDirections = [] {
        std::array<Vec2, kBearings> directions;
        for (size_t i = 0; i < directions.size(); ++i) {
            const float angle = static_cast<float>(i) / kBearingsPerRadian;
            directions[i] = {std::cos(angle), std::sin(angle)};
        }
        return directions;
    }();
    return kDirections[Wrapped(bearing)];
}

/// What a rectangle takes up, seen from the origin, which is outside it.
Arc ArcOf(Vec2 center, Vec2 halfSide, Vec2 otherHalfSide) {
    const float middle = AngleOf(center);
    Arc arc;
    for (const Vec2 offset : {halfSide + otherHalfSide, halfSide - otherHalfSide}) {
        for (const Vec2 corner : {center + offset, center - offset}) {
            const float aside = AngleOf({glm::dot(center, corner), center.x * corner.y - center.y * corner.x});
            const float bearing = (middle + aside) * kBearingsPerRadian;
            arc = {std::min(arc.from, bearing), std::max(arc.to, bearing)};
        }
    }
    return arc;
}

}  // namespace

Skyline::Skyline(Vec3 eye) : eye(eye) {
    Slopes open;
    open.fill(-kFloatMax);
    bearings.assign(kBearings, open);
}

void Skyline::Add(const Occluder::Block& block) {
    const Vec2 center = ToPlan(block.pose.position - eye);
    const Vec2 across = ToPlan(block.pose.rotation * kRight);
    const Vec2 along = ToPlan(block.pose.Forward());
    const auto inBlockAxes = [&](Vec2 v) { return Vec2{glm::dot(v, across), glm::dot(v, along)}; };
    const Vec2 half = ToPlan(block.size) / 2.0f;
    const Vec2 toWalls = glm::abs(inBlockAxes(center)) - half;
    if (const float gap = std::max(toWalls.x, toWalls.y); gap < kClearance || gap > kRings * kRingWidth) return;

    const float rise = block.pose.position.y + block.size.y / 2 - eye.y;
    const Arc arc = ArcOf(center, across * half.x, along * half.y);
    for (int bearing = CeilToInt(arc.from); bearing <= FloorToInt(arc.to); ++bearing) {
        const Vec2 approach = glm::max(glm::abs(inBlockAxes(DirectionOf(bearing))), 1e-6f);
        const float distance = std::max(toWalls.x / approach.x, toWalls.y / approach.y);
        Slopes& slopes = bearings[Wrapped(bearing)];
        for (int ring = CeilToInt(distance / kRingWidth); ring < kRings; ++ring) {
            slopes[ring] = std::max(slopes[ring], rise / distance);
        }
    }
}

bool Skyline::Hides(const Bounds& bounds) const {
    const Vec2 center = ToPlan(bounds.Center() - eye);
    const Vec2 half = ToPlan(bounds.Size()) / 2.0f;
    const float nearest = Length(glm::max(glm::abs(center) - half, 0.0f));
    const int ring = std::min(FloorToInt(nearest / kRingWidth), kRings - 1);
    if (ring == 0) return false;

    const float rise = bounds.max.y - eye.y;
    const float slope = rise / (rise > 0 ? nearest : Length(glm::abs(center) + half));
    const Arc arc = ArcOf(center, {half.x, 0}, {0, half.y});
    for (int bearing = FloorToInt(arc.from); bearing <= CeilToInt(arc.to); ++bearing) {
        if (bearings[Wrapped(bearing)][ring] <= slope) return false;
    }
    return true;
}

}  // namespace busline
