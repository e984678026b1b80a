#pragma once

#include "kits/camera_rig/virtual_camera.h"

namespace busline {

/// A value that the player turns.
struct CameraAxis {
    float value = 0;
    float min = -180;
    float max = 180;
    bool wraps = false;
    float maxSpeed = kFloatMax;  ///< Units a second at which the shot follows `value`.

    /// Brings `value` into range and gives how far the shot has followed it.
    float Advance(bool isCut, float deltaTime);

    float shown = 0;
};

/// Turns the head: right for a positive pan and down for a positive tilt, in degrees.
class PanTiltAim : public CameraStage {
public:
    CameraAxis pan{.wraps = true};
    CameraAxis tilt{.min = -70, .max = 70};

    Order StageOrder() const override { return Order::Aim; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
};

/// Circles the focus on the player's two axes, whichever way the target faces.
class FreeLookRig : public CameraStage {
public:
    CameraAxis horizontal{.wraps = true};                    ///< Degrees; 0 looks along the world's z.
    CameraAxis vertical{.value = 0.5f, .min = 0, .max = 1};  ///< From the lowest orbit to the highest.
    float distance = 14;
    float lowestTilt = 3;
    float highestTilt = 60;

    Order StageOrder() const override { return Order::Body; }
    void Apply(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
};

}  // namespace busline
