/*
 * Turns finger drags and held keys into one wheel angle, and shows that angle on the screen and in
 * the cab. Pointer events only record the touch; OnLateFrame does the work, first publishing the
 * angle as input and posing the cab wheel, then updating the angle for the next frame. Nothing
 * moves until a cab wheel is bound, either at creation, by the timed search or by the per-frame
 * lookup. Releasing the wheel lets it run back to the centre.
 */
#include "game/bus/controls/steering_wheel.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/scene_manager.h"

namespace busline {
namespace {

using Wheel = Ostrel_UI_SteeringWheelController;

constexpr float kInputSteps = 100;
constexpr float kReturnScale = 100;

float KeySteering() {
    const auto held = [](Key a, Key b) { return Input::IsHeld(a) || Input::IsHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys held together cancel out to 0.
    return held(Key::D, Key::Right) - held(Key::A, Key::Left);
}

}  // namespace

void Wheel::OnCreate() {
    SteeringWheelInit();
    TryAutoAssignWheel();
    if (!wheel && !autoFindWheelByTag) wheel = Owner();
    if (!wheel) {
        Start(SearchForWheel());
    } else if (!initialEulerAngles) {
        // A wheel assigned beforehand still needs its rest pose recorded, because FollowSteering
        // does nothing without one.
        Bind(*wheel);
    }
}

void Wheel::OnEnable() {
    LetGo();
    if (steeringWheelRect) Start(FindCenterNextFrame());
}

void Wheel::SteeringWheelInit() {
    steeringWheelTexture = Owner().Get<Image>();
    if (!steeringWheelTexture) return;
    steeringWheelRect = steeringWheelTexture->Transform();
    steeringWheelCanvasGroup = Owner().Get<CanvasGroup>();
    steeringWheelCenter = Vec2{Owner().Position()};
    SteeringWheelEventsInit();
}

void Wheel::SteeringWheelEventsInit() {
    // A second call must not add the handlers again.
    if (eventTrigger) return;
    eventTrigger = Owner().GetOrAdd<PointerEvents>();
    eventTrigger->Pressed.Add(this, &Wheel::Press);
    eventTrigger->Dragged.Add(this, [this](const PointerEvent& event) { steeringWheelTouchPos = event.position; });
    eventTrigger->Released.Add(this, [this] { steeringWheelPressed = false; });
}

void Wheel::TryAutoAssignWheel() {
    if (!autoFindWheelByTag || wheel || wheelTag.empty()) return;
    for (SceneObject* candidate : FindAllWithTag(wheelTag)) {
        // An object that carries this controller is an on-screen wheel, so it is passed over even
        // if it shares the tag.
        if (!candidate->Get<Wheel>()) return Bind(*candidate);
    }
}

void Wheel::Bind(SceneObject& cabWheel) {
    wheel = cabWheel;
    initialEulerAngles = cabWheel.LocalEuler();
}

Routine Wheel::SearchForWheel() {
    const auto assign = [this] {
        TryAutoAssignWheel();
        return static_cast<bool>(wheel);
    };
    co_await KeepTrying(assign, {.interval = autoFindInterval, .timeout = autoFindDuration});
}

Routine Wheel::FindCenterNextFrame() {
    co_await NextFrame();
    steeringWheelCenter = Vec2{Owner().Position()};
}

void Wheel::Press(const PointerEvent& event) {
    steeringWheelPressed = true;
    steeringWheelTouchPos = event.position;
    steeringWheelCenter = Vec2{Owner().Position()};
    // Needs the touch position and centre set just above. Starting from the finger's present angle
    // makes the first turn 0, so the wheel doesn't jump to meet the finger.
    steeringWheelTempAngle = FingerAngle();
}

void Wheel::LetGo() {
    steeringWheelPressed = false;
    input = 0;
}

void Wheel::OnLateFrame() {
    TryAutoAssignWheel();
    if (!uiWheel || !wheel) return;
    input = invert ? -GetSteeringWheelInput() : GetSteeringWheelInput();
    FollowSteering(input);
    SteeringWheelControlling();
}

void Wheel::FollowSteering(float steer) {
    if (!uiWheel || !wheel || !initialEulerAngles) return;
    const float lock = useUIWheelMax ? uiWheel->steeringWheelMaximumsteerAngle : customMaxAngle;
    // Set from the rest pose each time rather than added to the current pose, so error can't build
    // up. With a lock of 270, a steer of 0.5 stands 135 degrees from rest.
    wheel->SetLocalEuler(*initialEulerAngles + kUp * lock * Clamp(steer, -1, 1));
}

float Wheel::GetSteeringWheelInput() const {
    // An angle of 100 with a lock of 270 gives 37.04 steps, rounded to 37, and so returns 0.37.
    return static_cast<float>(RoundToInt(steeringWheelAngle / steeringWheelMaximumsteerAngle * kInputSteps)) /
           kInputSteps;
}

void Wheel::SteeringWheelControlling() {
    const bool isComplete = steeringWheelCanvasGroup && steeringWheelRect;
    SetActive(steeringWheelTexture, isComplete);
    if (!isComplete) return;

    if (steeringWheelPressed) {
        TurnWithFinger();
        TurnWithKeys();
        // TurnWithFinger adds turns without a limit, so the lock is enforced here, after both
        // sources.
        steeringWheelAngle = Clamp(steeringWheelAngle, -steeringWheelMaximumsteerAngle, steeringWheelMaximumsteerAngle);
    } else if (std::abs(steeringWheelAngle) < std::abs(steeringWheelResetPosSpeed)) {
        steeringWheelAngle = 0;
    } else {
        // At the default speed of 20, a frame of 0.02 s takes off 40 degrees: 270 becomes 230.
        steeringWheelAngle =
            MoveTowards(steeringWheelAngle, 0, steeringWheelResetPosSpeed * kReturnScale * Time::RealDelta());
    }
    Owner().SetLocalEuler({0, 0, -steeringWheelAngle});
}

void Wheel::TurnWithFinger() {
    const float angle = FingerAngle();
    // The last angle is stored even inside the dead zone, so a finger that leaves it adds only its
    // newest movement and not all it did near the hub.
    const float turn = angle - std::exchange(steeringWheelTempAngle, angle);
    if (Distance(steeringWheelCenter, steeringWheelTouchPos) <= steeringWheelCenterDeadZoneRadius) return;
    // The angle from the top grows clockwise on the right half and shrinks on the left.
    steeringWheelAngle += steeringWheelTouchPos.x > steeringWheelCenter.x ? turn : -turn;
}

/// A key holds the wheel by its hub, so a wheel that is locked or covered ignores the keys as it would a finger. On
/// the move it eases as the wheel nears the lock that a corner needs; a wheel that a finger took further stays there.
void Wheel::TurnWithKeys() {
    const float direction = KeySteering();
    if (direction == 0) return;
    const float step = keyTurnSpeed * Time::RealDelta();
    float turned = direction * steeringWheelAngle;  // Positive in the key's direction.
    if (turned < 0) {
        // Unwinding towards the centre goes at double speed. With a step of 12, a wheel 90 degrees
        // the other way comes to 66. On reaching 0 it stops there, and the code below adds this
        // frame's normal turn.
        turned = std::min(turned + 2 * step, 0.0f);
        if (turned < 0) return void(steeringWheelAngle = direction * turned);
    }

    const float lock = steeringWheelMaximumsteerAngle;
    // Without a car, or without usable figures for it, these values let a key turn the wheel at
    // full speed right up to the lock.
    float quick = lock;
    float reach = lock;
    float ease = 0;
    const CarController* car = VehicleSceneManager::ActivePlayerVehicle();
    const float roadLock = car ? car->SteeringLock() : 0;
    if (car && car->Wheelbase() > 0 && roadLock > 0 && keyTurnRadius > 0) {
        const float speed = std::abs(car->Speed());
        const auto rise = [&](float from, float to) {
            // Bounds that are equal or reversed count as fully risen, which avoids a division by
            // zero.
            return to > from ? Clamp((speed - from) / (to - from), 0, 1) : 1;
        };
        // With the default speeds, easing is 0 at 3 km/h, 0.5 at 5.5, 1 from 8 to 15, 0.5 at 16.5
        // and 0 from 18.
        const float easing =
            std::min(rise(keyEaseSpeeds[0], keyEaseSpeeds[1]), 1 - rise(keyEaseSpeeds[2], keyEaseSpeeds[3]));
        // The road wheel angle for the wanted turn: a wheelbase of 6 m and a radius of 15 m give
        // atan(0.4), about 21.8 degrees.
        const float corner = std::atan(car->Wheelbase() / keyTurnRadius) * kRadToDeg;
        // Converts road wheel degrees to steering wheel degrees, at most the full lock. With locks
        // of 270 and 45, 6 degrees on the road become 36 on the wheel.
        const auto share = [&](float roadWheels) { return lock * std::min(roadWheels / roadLock, 1.0f); };
        quick = Lerp(lock, share(keyQuickAngle), easing);
        reach = Lerp(lock, share(corner), easing);
        // Scaled by the distance covered in this frame, so the rate is per metre and not per
        // second. At 10.8 km/h, 0.02 s covers 0.06 m; with the locks above that adds about 0.3
        // degrees.
        ease = share(keyEaseRate) * speed / kKmhPerMps * Time::RealDelta();
    }
    if (turned < quick) {
        turned = std::min(turned + step, quick);
    } else if (turned < reach) {
        // A negative rate counts as 0, so a held key can't turn the wheel back here.
        turned = std::min(turned + std::max(ease, 0.0f), reach);
    }
    steeringWheelAngle = direction * turned;
}

}  // namespace busline
