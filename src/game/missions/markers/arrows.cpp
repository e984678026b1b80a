/*
 * Moves marker arrows on a sine wave from their remembered start position, and turns the direction
 * arrow smoothly towards its target in the horizontal plane.
 */
#include "game/missions/markers/arrows.h"

#include "engine/render/debug_lines.h"

namespace busline {
namespace {

constexpr float kTurnRate = 6;
constexpr float kDebugRayLength = 5;

Vec3 Bob(float speed, float height) { return kUp * (height * std::sin(Time::Now() * speed)); }

}  // namespace

void FloatingArrow::OnFrame() { Owner().SetPosition(startPos + Bob(floatSpeed, floatHeight)); }

void DirectionArrow::OnFrame() {
    if (!target || !player) return;
    Owner().SetLocalPosition(initialLocalPos + Bob(floatSpeed, floatHeight));
    const Vec3 direction = Normalized(Flat(target->Position() - player->Position()));
    // Without a horizontal direction there is no heading, so the arrow keeps its rotation.
    if (direction == Vec3{0}) return;
    Owner().SetRotation(Slerp(Owner().Rotation(), Yaw(Heading(direction)), kTurnRate * Time::Delta()));
}

void DirectionArrow::OnDrawDebug() {
    DebugLines::Ray(Owner().Position(), Owner().Forward() * kDebugRayLength, Hex(0xFF0000));
}

}  // namespace busline
