/*
 * Turns touches on the gear lever and the on-screen wheel into orders for the bus's
 * playerController, and a body's speed into a needle's angle. Pointer and slider events record
 * state: a drag flag for the lever, an accumulated angle for the wheel. The per-frame methods then
 * snap the lever, ease the wheel back and steer. Without a controller the lever and the wheel
 * still move.
 */
#include "game/bus/simple/simple_controls.h"

#include <algorithm>

#include "engine/input/input.h"

namespace busline {

namespace {

constexpr Color kEngagedColor = Hex(0xFFEB04);
constexpr float kHubRadius = 10;  ///< Pixels. Nearer the middle, a finger's angle is noise.
constexpr float kSnapAngle = 1;
constexpr float kFullLockSteering = 0.6f;
constexpr float kSteeringResponse = 2.5f;

bool IsLeverHeld() {
    const std::vector<Touch>& touches = Input::Touches();
    return touches.size() == 1 || std::ranges::count(touches, input::kMouseId, &Touch::id) > 0;
}

}  // namespace

void GearManager::OnStart() {
    gearSlider->Changed.Add(this, [this] { isDragging = true; });
    Engage(currentGear);
}

// The gear changes on release, not while the slider moves. With the threshold at 0.5, a lever let
// go at 0.4 returns to 0 and drives; one at 0.5 goes to 1 and reverses.
void GearManager::OnFrame() {
    if (isDragging && !IsLeverHeld()) Engage(gearSlider->Value() < snapThreshold ? Gear::Drive : Gear::Reverse);
}

void GearManager::Engage(Gear gear) {
    const bool isReverse = gear == Gear::Reverse;
    currentGear = gear;
    isDragging = false;
    // Set silently, because Changed would raise isDragging again.
    gearSlider->SetValue(isReverse ? 1 : 0, Notify::No);
    indicator[0]->color = isReverse ? kBlack : kEngagedColor;
    indicator[1]->color = isReverse ? kEngagedColor : kBlack;
    if (playerController) playerController->isReversing = isReverse;
}

void SteeringWheelController::OnCreate() {
    auto& listener = Owner().Add<DragListener>();
    listener.Pressed.Add(this, &SteeringWheelController::OnPointerDown);
    listener.Dragged.Add(this, &SteeringWheelController::OnDrag);
    listener.Released.Add(this, &SteeringWheelController::OnPointerUp);
}

void SteeringWheelController::OnEnable() {
    axis.StartTracking();
    TouchAxes::Get().Updated.Add(this, &SteeringWheelController::OnUpdate);
}

void SteeringWheelController::OnDisable() {
    axis.value = m_value = wheelAngle = wheelPrevAngle = 0;
    wheelBeingHeld = false;
    Owner().SetLocalRotation(kNoRotation);
    axis.StopTracking();
    TouchAxes::Get().Updated.Remove(this);
}

void SteeringWheelController::OnPointerDown(const PointerEvent& event) {
    wheelBeingHeld = true;
    centerPoint = Vec2{Owner().Position()};
    wheelPrevAngle = GetAngle(event.position);
}

void SteeringWheelController::OnDrag(const PointerEvent& event) {
    const float angle = GetAngle(event.position);
    if (Distance(event.position, centerPoint) >= kHubRadius) wheelAngle += DeltaAngle(wheelPrevAngle, angle);
    // Only changes of angle are added, so the wheel answers at once when it turns back from its
    // stop: at 180, a further 30 is dropped, and 10 back gives 170.
    wheelAngle = Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
    wheelPrevAngle = angle;
}

void SteeringWheelController::OnPointerUp(const PointerEvent& event) {
    // Counts the last movement before the wheel starts back.
    OnDrag(event);
    wheelBeingHeld = false;
}

void SteeringWheelController::OnUpdate() {
    if (!wheelBeingHeld) {
        wheelAngle = MoveTowards(wheelAngle, 0, wheelReleasedSpeed * Time::Delta());
        if (std::abs(wheelAngle) < kSnapAngle) wheelAngle = 0;
    }
    Owner().SetLocalEuler({0, 0, -wheelAngle});
    const float lock = wheelAngle / maximumSteeringAngle;
    // With the defaults, a wheel at 90 of 180 degrees has a lock of 0.5, puts 0.25 on the axis and
    // draws the bus's steering towards 0.3.
    axis.value = m_value = lock * valueMultiplier;
    if (!playerController) return;
    playerController->SetSteering(
        Lerp(playerController->GetSteering(), lock * kFullLockSteering, Time::Delta() * kSteeringResponse));
}

void Speedometer::OnFrame() {
    if (!indicator || !carRb) return;
    const float speed = Length(carRb->Velocity()) * kKmhPerMps;
    // With the defaults, 150 km/h is half of the scale, so the needle stands at 140 - 135 = 5
    // degrees.
    indicator->SetLocalEuler({0, 0, Lerp(minZRotation, maxZRotation, speed / maxSpeed)});
}

}  // namespace busline
