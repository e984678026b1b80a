#pragma once

#include "engine/physics/physics.h"
#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// Keeps the camera out of walls and the ground. It slides along a wall, still facing its target, and where that is
/// not enough it is drawn in toward a point above the target. It gives way at once and eases back.
class ObstacleAvoider : public CameraStage {
public:
    /// Poles and traffic pass in a moment: dodging them would only jerk the picture.
    LayerMask obstacles{Layer::Default, Layer::Ground, Layer::Buildings};
    float pivotHeight = 4.5f;  ///< Above the target's origin, clear of its roof.
    float radius = 0.5f;
    float wallClearance = 2.6f;  ///< Room for balconies and signs, which are not solid.
    float returnTime = 0.35f;

    Order StageOrder() const override { return Order::Last; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    Vec3 WallPush(Vec3 pivot, Vec3 arm, const QueryFilter& filter) const;
    float FreeShare(Vec3 pivot, Vec3 arm, const QueryFilter& filter) const;

    Vec3 push{0};
    Vec3 pushVelocity{0};
    float reach = 1;  ///< The share of the way from the pivot to the wanted place.
    float reachVelocity = 0;
};

}  // namespace busline
