#pragma once

#include "engine/ui/image.h"
#include "kits/vehicle/controls/on_screen_control.h"

namespace busline {

/// The on-screen steering wheel, which also turns the one in the cab. Its object needs an `Image` with the pivot at
/// its centre, and a `CanvasGroup`.
class Ostrel_UI_SteeringWheelController : public SteeringControl {
public:
    float steeringWheelAngle = 0;  ///< Degrees, clockwise.
    float steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 20;        ///< Hundreds of degrees a second; within as many degrees it snaps.
    float steeringWheelCenterDeadZoneRadius = 5;  ///< Pixels.
    float keyTurnSpeed = 600;                     ///< Degrees a second.
    /// At a walking pace a held key turns the wheel quickly only until the road wheels stand at `keyQuickAngle`
    /// degrees, then by `keyEaseRate` degrees a metre travelled, up to a turn of `keyTurnRadius` metres about the rear
    /// axle: a key held from the stop line swings the bus into a corner along about the lane's arc.
    float keyQuickAngle = 6;
    float keyEaseRate = 0.85f;
    float keyTurnRadius = 15;
    /// km/h: the keys ease between the second and third speed, and not at all below the first or above the fourth,
    /// where the bus manoeuvres or has the room of a road.
    float keyEaseSpeeds[4] = {3, 8, 15, 18};

    Ref<Ostrel_UI_SteeringWheelController> uiWheel;  ///< Whose lock the cab's wheel has. Nothing turns without one.
    Ref<SceneObject> wheel;                          ///< The cab's.
    bool invert = false;
    bool useUIWheelMax = true;
    float customMaxAngle = 540;
    bool autoFindWheelByTag = true;
    std::string wheelTag = "SteeringWheel3D";
    float autoFindDuration = 10;
    float autoFindInterval = 0.5f;

    bool IsPressed() const { return steeringWheelPressed; }
    /// The angle as a share of the lock, in steps of 0.01.
    float GetSteeringWheelInput() const;

    void SteeringWheelInit();
    void SteeringWheelEventsInit();
    void TryAutoAssignWheel();
    void SteeringWheelControlling();
    void FollowSteering(float steer) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { LetGo(); }
    void OnLateFrame() override;

    Routine SearchForWheel();
    Routine FindCenterNextFrame();
    void Bind(SceneObject& cabWheel);
    void Press(const PointerEvent& event);
    void LetGo();
    void TurnWithFinger();
    void TurnWithKeys();
    float FingerAngle() const { return Angle(Vec2{0, 1}, steeringWheelTouchPos - steeringWheelCenter); }

    Ref<Image> steeringWheelTexture;
    Ref<RectTransform> steeringWheelRect;
    Ref<CanvasGroup> steeringWheelCanvasGroup;
    Ref<PointerEvents> eventTrigger;
    float steeringWheelTempAngle = 0;  ///< The finger's, at the last step.
    bool steeringWheelPressed = false;
    Vec2 steeringWheelCenter{0};
    Vec2 steeringWheelTouchPos{0};
    std::optional<Vec3> initialEulerAngles;  ///< The cab wheel's rest pose, once it is bound.
};

}  // namespace busline
