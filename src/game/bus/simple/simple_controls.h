#pragma once

#include <array>

#include "engine/ui/ui.h"
#include "game/bus/simple/player_controller.h"
#include "kits/touch_axes/touch_axes.h"

namespace busline {

/// A lever that snaps to drive (0) or reverse (1) when it is let go.
class GearManager : public Component {
public:
    enum class Gear { Reverse, Drive };

    Ref<Slider> gearSlider;
    float snapThreshold = 0.5f;
    std::array<Ref<Label>, 2> indicator;  ///< D, R.
    Gear currentGear = Gear::Drive;
    Ref<busline::playerController> playerController;

    int GetDirectionMultiplier() const { return currentGear == Gear::Drive ? 1 : -1; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Engage(Gear gear);

    bool isDragging = false;
};

/// The simple bus's on-screen wheel. It turns its own object, whose pivot must be in its middle.
class SteeringWheelController : public Component {
public:
    VirtualAxis axis{"Horizontal"};
    float maximumSteeringAngle = 180;
    float wheelReleasedSpeed = 300;  ///< Degrees a second.
    float valueMultiplier = 0.5f;
    Ref<busline::playerController> playerController;

    float Value() const { return m_value; }
    float Angle() const { return wheelAngle; }
    /// About the wheel's middle: 0 straight up, positive clockwise.
    float GetAngle(Vec2 pixel) const { return Heading(FromPlan(pixel - centerPoint)); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnUpdate();

    Vec2 centerPoint{0};
    float wheelAngle = 0;
    float wheelPrevAngle = 0;
    bool wheelBeingHeld = false;
    float m_value = 0;
};

/// Turns a needle with a body's speed.
class Speedometer : public Component {
public:
    Ref<SceneObject> indicator;
    Ref<RigidBody> carRb;
    float maxSpeed = 300;  ///< km/h.
    float minZRotation = 140;
    float maxZRotation = -130;

private:
    void OnFrame() override;
};

}  // namespace busline
