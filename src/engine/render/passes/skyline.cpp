#include "engine/render/passes/skyline.h"

#include <algorithm>
#include <cmath>

namespace busline {
namespace {

constexpr int kBearings = 1024;
constexpr float kBearingsPerRadian = kBearings / (2 * kPi);
/// Where each ring starts, in metres from the eye: narrow near it, where the blocks of a town stand, and ever wider
/// beyond, where hills hide whole valleys.
constexpr int kNarrowRings = 16;
constexpr float kRingWidth = 8;
constexpr float kWidening = 1.35f;
constexpr auto kRingStarts = [] {
    std::array<float, Skyline::kRings> starts{};
    for (int ring = 0; ring < Skyline::kRings; ++ring) {
        starts[ring] = ring <= kNarrowRings ? static_cast<float>(ring) * kRingWidth : starts[ring - 1] * kWidening;
    }
    return starts;
}();
/// Nearer than this, a wall may be cut open by the camera's near plane.
constexpr float kClearance = 1;
/// Land is looked at this share of its distance apart, or a square apart where that is more.
constexpr float kLandStep = 1.0f / 16;

/// The ring that a place so far away lies in.
int RingAt(float distance) {
    return static_cast<int>(std::ranges::upper_bound(kRingStarts, distance) - kRingStarts.begin()) - 1;
}

/// The first ring that lies wholly so far away or farther.
int FirstRingBeyond(float distance) {
    return static_cast<int>(std::ranges::lower_bound(kRingStarts, distance) - kRingStarts.begin());
}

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
    if (const float gap = std::max(toWalls.x, toWalls.y); gap < kClearance || gap > kRingStarts.back()) return;

    const float rise = block.pose.position.y + block.size.y / 2 - eye.y;
    const Arc arc = ArcOf(center, across * half.x, along * half.y);
    for (int bearing = CeilToInt(arc.from); bearing <= FloorToInt(arc.to); ++bearing) {
        const Vec2 approach = glm::max(glm::abs(inBlockAxes(DirectionOf(bearing))), 1e-6f);
        const float distance = std::max(toWalls.x / approach.x, toWalls.y / approach.y);
        Slopes& slopes = bearings[Wrapped(bearing)];
        for (int ring = FirstRingBeyond(distance); ring < kRings; ++ring) {
            slopes[ring] = std::max(slopes[ring], rise / distance);
        }
    }
}

void Skyline::Add(const Occluder::Ground& ground) {
    if (const auto underfoot = ground.HighestAt(ToPlan(eye)); underfoot && eye.y <= *underfoot) return;
    lands.push_back(&ground);
    hasLand.assign(bearings.size(), false);
}

const Skyline::Slopes& Skyline::SlopesAt(int bearing) const {
    const size_t index = Wrapped(bearing);
    if (!lands.empty() && !hasLand[index]) AddLand(index);
    return bearings[index];
}

void Skyline::AddLand(size_t bearing) const {
    hasLand[bearing] = true;
    const Vec2 here = ToPlan(eye);
    const Vec2 direction = DirectionOf(static_cast<int>(bearing));
    Slopes& slopes = bearings[bearing];
    for (const Occluder::Ground* ground : lands) {
        // Each point looked at hides what lies beyond it below the line over it, whatever lies between.
        float steepest = -kFloatMax;
        float distance = kClearance;
        for (int ring = 1; ring < kRings; ++ring) {
            for (; distance <= kRingStarts[ring]; distance += std::max(ground->Spacing(), distance * kLandStep)) {
                if (const auto lowest = ground->LowestAt(here + direction * distance))
                    steepest = std::max(steepest, (*lowest - eye.y) / distance);
            }
            slopes[ring] = std::max(slopes[ring], steepest);
        }
    }
}

bool Skyline::Hides(const Bounds& bounds) const {
    const Vec2 center = ToPlan(bounds.Center() - eye);
    const Vec2 half = ToPlan(bounds.Size()) / 2.0f;
    const float nearest = Length(glm::max(glm::abs(center) - half, 0.0f));
    const int ring = RingAt(nearest);
    if (ring == 0) return false;

    const float rise = bounds.max.y - eye.y;
    const float slope = rise / (rise > 0 ? nearest : Length(glm::abs(center) + half));
    const Arc arc = ArcOf(center, {half.x, 0}, {0, half.y});
    for (int bearing = FloorToInt(arc.from); bearing <= CeilToInt(arc.to); ++bearing) {
        if (SlopesAt(bearing)[ring] <= slope) return false;
    }
    return true;
}

}  // namespace busline
