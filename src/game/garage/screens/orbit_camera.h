#pragma once

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace busline {

/// Circles the bus: a drag turns the view, the wheel zooms, and a double click resets it.
class GarageOrbitCamera : public Component {
public:
    Ref<Camera> cam;  ///< The one on its own object when unset.
    Ref<SceneObject> target;
    bool autoFindTarget = true;
    std::vector<Ref<Canvas>> uiRaycasters;  ///< The canvases that can keep input from it.
    bool blockOnlyInteractiveUI = true;

    float distance = 9;
    float initialYaw = 180;
    float initialPitch = 15;
    Vec2 distanceLimits{6, 16};
    Vec2 pitchLimits{5, 45};
    Vec3 lookOffset{0, 1.2f, 0};
    float framingYaw = 0;  ///< It looks so far to the right of the bus, to clear a panel on that side.

    float dragSensitivity = 0.25f;  ///< Degrees a pixel, for the mouse.
    bool invertTouchX = true;
    bool invertTouchY = false;
    float orbitSmooth = 0.08f;  ///< Seconds; 0 is none.
    float zoomSmooth = 0.08f;

    LayerMask collisionMask = LayerMask::All();
    float camCollisionRadius = 0.4f;
    float minTargetClearance = 3;
    bool clampToGround = true;
    float minWorldY = 0.3f;

    /// Glides to the initial angles, half-way between the distance limits.
    void ResetView();
    /// Makes that the view that it starts with, and glides there.
    void GlideTo(float yaw, float newDistance);
    /// Jumps to where it started.
    void ForceReset();

private:
    struct Orbit {
        float yaw, pitch, distance;
    };

    void OnCreate() override;
    void OnStart() override { Start(SetUpAtEndOfFrame()); }
    void OnLateFrame() override;

    Routine SetUpAtEndOfFrame();
    float Limited(float wanted) const { return Clamp(wanted, distanceLimits[0], distanceLimits[1]); }
    void HandleInput();
    bool IsPointerOverUI() const;
    void PositionCameraSmoothed();
    void UpdateCameraPosition() const;
    Vec3 ResolveCollision(Vec3 desired) const;

    Orbit goal{180, 15, 9};
    Orbit current = goal;
    bool isInitialized = false;
    float lastClickTime = -kFloatMax;
};

}  // namespace busline
