#pragma once

#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// Keeps the camera at an offset that swings round with the target's heading, looking at the focus. The target's
/// roll, pitch and bounce stay out of the shot. The camera object's own local rotation is added to the look.
class OrbitalFollow : public CameraStage {
public:
    Vec3 followOffset{0, 5, -12};    ///< From the target; negative z is behind it.
    float headingBias = 0;           ///< Degrees round the target; 0 is behind it and positive moves to its left.
    float headingSmoothTime = 0.4f;  ///< Seconds by which the orbit trails a turn.
    float heightSmoothTime = 0.25f;
    float slopeShare = 0.7f;  ///< How much of a hill's gradient the orbit takes on.

    /// Degrees above the target's level. Setting it changes the offset's height alone.
    float Tilt() const;
    void SetTilt(float degrees);

    Order StageOrder() const override { return Order::Body; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
    void OnTargetWarped(Vec3 delta) override { height.value += delta.y; }

private:
    struct Damped {
        float value = 0;
        float velocity = 0;
    };

    void Trail(const SceneObject& target, bool isCut, float deltaTime);
    float Reach() const;

    Damped heading;
    Damped height;
    Damped slope;
};

}  // namespace busline
