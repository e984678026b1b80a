#pragma once

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "kits/camera_rig/look_stages.h"

namespace busline {

/// Keeps an angle on the arc from `min` to `max`, which passes through the back when `min` is the greater.
float ClampOnCircle(float degrees, float min, float max);

/// Turns the head by a drag that begins inside a zone of the screen, and lets it drift back when left alone.
class LookAround : public Component {
public:
    Ref<VirtualCamera> virtualCam;
    float sensitivity = 0.1f;       ///< Degrees a pixel.
    float autoCenterSpeed = 1.5f;   ///< Degrees a second.
    float idleTimeBeforeReset = 2;  ///< Seconds.

    /// The tilt.
    float minX = -20;
    float maxX = 20;
    float centerX = 0;

    /// The pan.
    float minY = -60;
    float maxY = 60;
    float centerY = 0;

    /// Fractions of the screen.
    float touchZoneLeft = 0.25f;
    float touchZoneRight = 0.75f;
    float touchZoneBottom = 0.45f;
    float touchZoneTop = 0.75f;

    bool showDebugLogs = true;

private:
    void OnStart() override;
    void OnFrame() override;
    void FollowInput();
    bool IsInZone(Vec2 pixel) const;
    void Turn(Vec2 pixels);
    void AutoCenter();

    Ref<PanTiltAim> aim;
    float idleTimer = 0;
    bool isDragging = false;
    Vec2 lastInputPosition{0};
};

}  // namespace busline
