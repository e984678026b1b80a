#include "kits/camera_rig/obstacle_avoider.h"

#include "engine/physics/physics.h"

namespace busline {

void ObstacleAvoider::Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) {
    if (!camera.follow) return;
    const Vec3 pivot = camera.follow->Position() + kUp * pivotHeight;
    const Vec3 arm = state.FinalPose().position - pivot;
    const float length = Length(arm);
    if (length < radius) return;

    const auto hit =
        Physics::SphereCast(pivot, radius, arm / length, length, {.layers = obstacles, .ignored = camera.follow});
    const float free = hit ? hit->distance / length : 1;
    if (free < reach || !camera.HasPreviousState()) {
        reach = free;
        reachVelocity = 0;
    } else if (deltaTime > 0) {
        reach = SmoothDamp(reach, free, reachVelocity, returnTime, deltaTime);
    }
    state.positionCorrection -= arm * (1 - reach);
}

}  // namespace busline
