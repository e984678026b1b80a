#pragma once

#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// Keeps the camera out of walls and the ground by drawing it toward a point above its target. It comes in at once
/// and eases back out.
class ObstacleAvoider : public CameraStage {
public:
    /// Poles and traffic pass in a moment: dodging them would only jerk the picture.
    LayerMask obstacles{Layer::Default, Layer::Ground, Layer::Buildings};
    float pivotHeight = 4.5f;  ///< Above the target's origin, clear of its roof.
    float radius = 0.5f;
    float returnTime = 0.5f;

    Order StageOrder() const override { return Order::Last; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

private:
    float reach = 1;  ///< The share of the way from the pivot to the wanted place.
    float reachVelocity = 0;
};

}  // namespace busline
