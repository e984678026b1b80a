/*
 * Input moves a goal of yaw, pitch and distance; each late frame the current orbit closes part of
 * the gap to it, and the camera is placed from the current one. Nothing moves until a target is
 * known and ForceReset has set both orbits alike. Obstacles and the ground correct the placement
 * without changing either orbit, so the camera regains its distance when the way is free.
 */
#include "game/garage/screens/orbit_camera.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/pointer.h"

namespace busline {
namespace {

constexpr float kLeastScroll = 0.1f;
constexpr float kMetresPerNotch = 0.5f;
constexpr float kDoubleClickTime = 0.3f;
constexpr float kTouchShare = 0.5f;  ///< Of the mouse's sensitivity.
constexpr float kShareOfGapToWall = 0.9f;

// The tag is tried first, then the exact name, then the first object with "bus" anywhere in its
// name, in either case.
SceneObject* FindTarget() {
    if (SceneObject* tagged = FindWithTag("Bus")) return tagged;
    if (SceneObject* named = FindNamed("Bus")) return named;
    for (SceneObject* object : AllObjects()) {
        if (ContainsIgnoreCase(object->Name(), "bus")) return object;
    }
    return nullptr;
}

/// The first finger that is down, or else the mouse while its button is.
const Touch* HeldPointer() {
    const Touch* mouse = nullptr;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Ended) continue;
        if (touch.id != input::kMouseId) return &touch;
        mouse = &touch;
    }
    return mouse;
}

// With 0.08 s of smoothing, a frame of 0.02 s closes a quarter of the gap, and one of 0.08 s or
// longer closes it all.
float ShareOfGap(float smoothTime) { return smoothTime > 0 ? Clamp01(Time::Delta() / smoothTime) : 1; }

}  // namespace

void GarageOrbitCamera::OnCreate() {
    if (!cam) cam = Owner().Get<Camera>();
    busline::SetEnabled(cam, true);
    for (Camera* other : FindAll<Camera>()) {
        if (other != cam && ContainsIgnoreCase(other->Owner().Name(), "main")) other->SetEnabled(false);
    }
}

Routine GarageOrbitCamera::SetUpAtEndOfFrame() {
    co_await EndOfFrame();
    if (!target && autoFindTarget) {
        target = FindTarget();
        if (target) Log::Info("Found target: {}", target->Name());
    }
    if (!target) co_return Log::Error("GarageOrbitCamera: No target assigned and couldn't find one automatically!");
    ForceReset();
}

void GarageOrbitCamera::ForceReset() {
    if (!target || !cam) return;
    current = goal = {initialYaw, initialPitch, Limited(distance)};
    UpdateCameraPosition();
    isInitialized = true;
    Log::Info("Garage camera initialized - Target: {}, Initial Pos: {}", target->Name(), cam->Owner().Position());
}

void GarageOrbitCamera::ResetView() {
    goal = {initialYaw, initialPitch, Limited((distanceLimits[0] + distanceLimits[1]) / 2)};
}

void GarageOrbitCamera::GlideTo(float yaw, float newDistance) {
    // Stored as well as aimed at, so that a call before the setup is not lost: ForceReset starts
    // from these values.
    initialYaw = yaw;
    distance = newDistance;
    goal = {initialYaw, initialPitch, Limited(distance)};
}

void GarageOrbitCamera::OnLateFrame() {
    if (!isInitialized || !target || !cam) return;
    // Over the UI just the input is skipped; a glide that has begun still runs on.
    if (!IsPointerOverUI()) HandleInput();
    PositionCameraSmoothed();
}

void GarageOrbitCamera::HandleInput() {
    if (const float scroll = Input::ScrollNotches(); std::abs(scroll) > kLeastScroll) {
        goal.distance = Limited(goal.distance - kMetresPerNotch * scroll);
    }
    if (const Touch* pointer = HeldPointer()) {
        const bool isMouse = pointer->id == input::kMouseId;
        const Vec2 touchScale = Vec2{invertTouchX ? -1 : 1, invertTouchY ? -1 : 1} * kTouchShare;
        // A delta.x of 100 pixels turns the yaw by -25 degrees with the mouse, and by +12.5 with
        // the default inverted touch.
        const Vec2 turn = -dragSensitivity * pointer->delta * (isMouse ? Vec2{1} : touchScale);
        goal.yaw += turn.x;
        goal.pitch += turn.y;
        if (isMouse && pointer->phase == Touch::Phase::Began) {
            // The reset replaces the goal, the turn just added included. lastClickTime starts far
            // in the past, so a first click is not taken for a second.
            if (Time::Now() - lastClickTime < kDoubleClickTime) ResetView();
            lastClickTime = Time::Now();
        }
    }
    goal.pitch = Clamp(goal.pitch, pitchLimits[0], pitchLimits[1]);
}

bool GarageOrbitCamera::IsPointerOverUI() const {
    const Vec2 pixel = HeldPointer() ? HeldPointer()->position : Input::MousePosition();
    const SceneObject* hit = blockOnlyInteractiveUI ? PressReceiverAt(pixel) : TouchTargetAt(pixel);
    // A hit counts only under a listed canvas, so an empty list lets all input through.
    return hit && std::ranges::any_of(uiRaycasters,
                                      [hit](const Canvas* canvas) { return canvas && hit->IsUnder(canvas->Owner()); });
}

void GarageOrbitCamera::PositionCameraSmoothed() {
    current.yaw = LerpAngle(current.yaw, goal.yaw, ShareOfGap(orbitSmooth));
    current.pitch = Lerp(current.pitch, goal.pitch, ShareOfGap(orbitSmooth));
    current.distance = Lerp(current.distance, goal.distance, ShareOfGap(zoomSmooth));
    UpdateCameraPosition();
}

void GarageOrbitCamera::UpdateCameraPosition() const {
    const Vec3 center = target->Position();
    const Vec3 direction = Euler(current.pitch, current.yaw, 0) * kForward;
    Vec3 eye = ResolveCollision(center - direction * std::max(current.distance, minTargetClearance));
    if (clampToGround) eye.y = std::max(eye.y, minWorldY);
    // The view is worked out from the corrected eye, so the target stays framed. The framing yaw
    // is applied last, about the vertical, so it swings the view aside without tilting it.
    cam->Owner().SetPose({eye, Yaw(framingYaw) * LookRotation(center + lookOffset - eye)});
    if (Length(eye) < 1) Log::Warning("Camera too close to origin! Target: {}, Desired: {}", center, eye);
}

Vec3 GarageOrbitCamera::ResolveCollision(Vec3 desired) const {
    const Vec3 center = target->Position();
    const float length = Distance(center, desired);
    if (length < 0.01f) return center - kForward * minTargetClearance;
    const Vec3 outward = (desired - center) / length;
    const auto hit = Physics::SphereCast(center, camCollisionRadius, outward, length, {.layers = collisionMask});
    // The eye stops short of the obstacle: a hit at 5 m gives 4.5. One at 2 m would give 1.8, and
    // the least clearance of 3 wins.
    return hit ? center + outward * std::max(kShareOfGapToWall * hit->distance, minTargetClearance) : desired;
}

}  // namespace busline
