/*
 * Sweeps a wiper arm between two angles, parks it and fades its motor sound to match. StartWiping,
 * StopAndPark and ForceStopParkNow only change the state and its starting values; OnFrame advances
 * the angle, poses the arm and then handles the sound. WiperButton finds the tagged arms once and
 * passes a chosen operation to each.
 */
#include "game/bus/equipment/wiper_controller.h"

#include "engine/core/core.h"

namespace busline {
namespace {

constexpr float kLeftReach = -220;
constexpr float kRightReach = -200;
constexpr float kSweepStart = -90;
constexpr float kAtRestTolerance = 0.5f;
constexpr float kParkedTolerance = 0.05f;
constexpr float kSilence = 0.001f;

}  // namespace

void WiperController::OnCreate() {
    const float reach = wiperType == WiperType::Left ? kLeftReach : kRightReach;
    // Custom limits may be given in either order; the sweep relies on minAngle being the lower.
    minAngle = useCustomRange ? std::min(customMin, customMax) : reach;
    maxAngle = useCustomRange ? std::max(customMin, customMax) : kSweepStart;
    // Must be read before ApplyRotation first changes the pose.
    restEuler = Owner().LocalEuler();
    currentAngle = restAngle;
    ApplyRotation(currentAngle);

    if (!motorSource) return;
    motorSource->loop = true;
    if (motorLoop) motorSource->clip = motorLoop;
    motorSource->playOnEnable = false;
    motorSource->volume = 0;
}

/// Read back past a quarter turn about x, the arm's other angles flip by 180°; so the free ones are read only once.
void WiperController::ApplyRotation(float x) const {
    Owner().SetLocalEuler(lockYZ ? Vec3{x, fixedY, fixedZ} : Vec3{x, restEuler.y, restEuler.z});
}

void WiperController::StartWiping() {
    // Only an arm at rest waits before it sets off; one caught in mid-sweep or on its way back
    // moves at once.
    dwellTimer = std::abs(currentAngle - restAngle) <= kAtRestTolerance ? startDwell : 0;
    // Heads for the farther end: at -100 in a range of -220 to -90, the upper end is nearer, so it
    // goes down.
    direction = std::abs(currentAngle - minAngle) < std::abs(currentAngle - maxAngle) ? 1 : -1;
    state = State::Wiping;
}

void WiperController::Toggle() { state == State::Wiping ? StopAndPark() : StartWiping(); }

void WiperController::StopAndPark() {
    state = State::Returning;
    dwellTimer = 0;
}

void WiperController::ForceStopParkNow() {
    state = State::Idle;
    currentAngle = restAngle;
    ApplyRotation(currentAngle);
}

void WiperController::OnFrame() {
    if (state != State::Idle) {
        state == State::Wiping ? TickWiping() : TickReturning();
        ApplyRotation(currentAngle);
    }
    // The motor falls silent during a dwell but runs all the way back to rest.
    HandleAudio(state == State::Returning || (state == State::Wiping && dwellTimer <= 0));
}

void WiperController::TickWiping() {
    if (dwellTimer > 0) {
        dwellTimer -= Time::Delta();
        return;
    }
    currentAngle += sweepSpeed * direction * Time::Delta();
    const float end = direction > 0 ? maxAngle : minAngle;
    // Multiplying by the direction lets one test serve both ways. Going down to -220, -210 gives
    // -10 and the sweep goes on; -223 gives 3, so the arm is set to exactly -220 and turns round.
    if ((currentAngle - end) * direction < 0) return;
    currentAngle = end;
    PlayTick();
    direction = -direction;
    dwellTimer = endpointDwell;
}

void WiperController::TickReturning() {
    currentAngle = MoveTowards(currentAngle, restAngle, returnSpeed * Time::Delta());
    if (std::abs(currentAngle - restAngle) <= kParkedTolerance) state = State::Idle;
}

void WiperController::PlayTick() const {
    // Prefers the effects source, then the motor's; with neither, the tick plays at the arm's
    // position.
    if (AudioSource* source = sfxSource ? sfxSource : motorSource) return source->PlayOneShot(reversalTick);
    Audio::PlayAt(reversalTick, Owner().Position());
}

void WiperController::HandleAudio(bool isMoving) const {
    if (!motorSource) return;
    // The fade below runs on game time and stands still at a scale of 0, so a pause needs the mute
    // to silence the motor.
    motorSource->mute = Time::Scale() == 0;
    if (isMoving && motorSource->clip && !motorSource->IsPlaying()) motorSource->Play();
    motorSource->volume = MoveTowards(motorSource->volume, isMoving ? motorVolume : 0, audioFadeSpeed * Time::Delta());
    // Stopped only once the fade is all but done, so the sound isn't cut off.
    if (!isMoving && motorSource->volume <= kSilence && motorSource->IsPlaying()) motorSource->Stop();
}

void WiperButton::RefreshWipers() {
    hasSearched = false;
    FindWipers();
}

void WiperButton::FindWipers() {
    // A search that finds nothing counts too: the list stays empty until RefreshWipers clears the
    // flag.
    if (std::exchange(hasSearched, true)) return;
    wipers.clear();
    for (const SceneObject* arm : FindAllWithTag(kWiperTag)) wipers.emplace_back(arm->Get<WiperController>());
    if (wipers.empty()) return Log::Warning("WiperButton: No object with the tag '{}' was found", kWiperTag);
    Log::Info("WiperButton: Found {} wipers", wipers.size());
}

void WiperButton::ForEach(void (WiperController::*operation)()) {
    FindWipers();
    for (WiperController* wiper : wipers) {
        // An entry may be empty, as when a tagged object has no WiperController.
        if (wiper) (wiper->*operation)();
    }
}

}  // namespace busline
