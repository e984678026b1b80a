/*
 * Drives a train along x at a fixed height and z until it reaches its destination and is
 * destroyed, and mixes its rumble and horn by the distance to the bus. The train stands still
 * until StartMoving, which reads its place again, so a train moved since OnStart does not jump
 * back.
 */
#include "game/world/train/train.h"

#include "engine/core/core.h"
#include "game/bus/player_bus.h"

namespace busline {
namespace {

constexpr float kArrivalDistance = 0.05f;
/// The horn is ready again this far outside its distance.
constexpr float kHornRearmMargin = 5;

}  // namespace

void TrainController::LockToTrack() {
    destination.y = Owner().Position().y;
    destination.z = Owner().Position().z;
}

void TrainController::StartMoving() {
    LockToTrack();
    isMoving = true;
}

void TrainController::OnFrame() {
    if (!isMoving) return;
    const float x = MoveTowards(Owner().Position().x, destination.x, speed * Time::Delta());
    Owner().SetPosition({x, destination.y, destination.z});
    if (std::abs(x - destination.x) <= kArrivalDistance) Destroy(&Owner());
}

void TrainAudioHandler::OnStart() {
    audioSource = Owner().GetOrAdd<AudioSource>();
    audioSource->spatialBlend = 1;
    audioSource->playOnEnable = false;
    audioSource->loop = true;
    audioSource->volume = 0;
    player = FindPlayerBus();
    audioSource->Play();
}

void TrainAudioHandler::OnFrame() {
    if (!player) return;
    const float distance = Distance(Owner().Position(), player->Position());
    // The first frame counts as nearing, since previousDistance starts at the largest float. An
    // unchanged distance counts as leaving.
    const float volumeInRange = distance < previousDistance ? maxVolume : minVolume;
    const float targetVolume = distance <= audibleDistance ? volumeInRange : 0;
    audioSource->volume = Lerp(audioSource->volume, targetVolume, Time::Delta() * volumeSmoothSpeed);

    if (distance <= hornDistance && !hornPlayed && hornClip) {
        Audio::PlayAt(hornClip, Owner().Position());
        hornPlayed = true;
    }
    // With the default 50 m the horn rearms beyond 55 m, so hovering around 50 m does not repeat
    // it.
    if (distance > hornDistance + kHornRearmMargin) hornPlayed = false;
    previousDistance = distance;
}

}  // namespace busline
