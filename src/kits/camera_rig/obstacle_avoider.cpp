#include "kits/camera_rig/obstacle_avoider.h"

namespace busline {
namespace {

/// Arm lengths. A wall that is met at a glancing angle is close long before the arm touches it.
constexpr float kLookBeyond = 2;
/// The upward part of a normal beyond which a surface is ground or roof.
constexpr float kSteepestWall = 0.5f;
/// The share of its way toward a wall that the camera may be pushed back, so that it never ends up beyond its target.
constexpr float kMostPush = 0.7f;
constexpr float kGiveWayTime = 0.03f;

}  // namespace

void ObstacleAvoider::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (!camera.follow) return;
    const QueryFilter filter{.layers = obstacles, .ignored = camera.follow};
    const Vec3 pivot = camera.follow->Position() + kUp * pivotHeight;
    const Vec3 wanted = state.FinalPose().position - pivot;
    if (Length(wanted) < radius) return;
    const bool isCut = !camera.HasPreviousState();

    const Vec3 wallPush = WallPush(pivot, wanted, filter);
    if (isCut) {
        push = wallPush;
        pushVelocity = Vec3{0};
    } else if (deltaTime > 0) {
        const float time = Length(wallPush) > Length(push) ? kGiveWayTime : returnTime;
        push = SmoothDamp(push, wallPush, pushVelocity, time, deltaTime);
    }
    const Vec3 arm = wanted + ClampLength(push, std::max(kMostPush * -Dot(wanted, Normalized(push)), 0.0f));

    const float free = FreeShare(pivot, arm, filter);
    if (isCut || free < reach) {
        reach = free;
        reachVelocity = 0;
    } else if (deltaTime > 0) {
        reach = SmoothDamp(reach, free, reachVelocity, returnTime, deltaTime);
    }
    state.positionCorrection += arm * reach - wanted;
    const Vec3 focus = camera.Focus() - pivot;
    state.pose.rotation = LookRotation(focus - arm) * Inverse(LookRotation(focus - wanted)) * state.pose.rotation;
}

Vec3 ObstacleAvoider::WallPush(Vec3 pivot, Vec3 arm, const QueryFilter& filter) const {
    const auto hit = Physics::Linecast(pivot, pivot + arm * kLookBeyond, filter);
    if (!hit || std::abs(hit->normal.y) > kSteepestWall) return Vec3{0};
    const Vec3 away = Normalized(Flat(hit->normal));
    const float tooClose = wallClearance - Dot(pivot + arm - hit->point, away);
    return away * std::max(tooClose, 0.0f);
}

float ObstacleAvoider::FreeShare(Vec3 pivot, Vec3 arm, const QueryFilter& filter) const {
    const auto hit = Physics::SphereCast(pivot, radius, Normalized(arm), Length(arm), filter);
    return hit ? hit->distance / Length(arm) : 1;
}

}  // namespace busline
