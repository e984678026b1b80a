/*
 * Runs a bus stop and a floating pick-up. The stop adds up game time while the bus is inside, then
 * freezes the game until Close thaws it. The pick-up hides when it is taken and, if it respawns,
 * comes back after a delay.
 */
#include "game/bus/simple/simple_course.h"

#include "engine/render/mesh_renderer.h"
#include "game/bus/simple/simple_menus.h"

namespace busline {

namespace {

constexpr float kArrivalSeconds = 3;

}  // namespace

void BusTriggers::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(playerTag)) busInZone = true;
}

void BusTriggers::OnTriggerExit(Collider& /*other*/) {
    busInZone = false;
    stopTimer = 0;
    SetActive(textMessage, false);
}

void BusTriggers::OnFrame() {
    if (!busInZone) return;
    stopTimer += Time::Delta();
    if (stopTimer < kArrivalSeconds) return;
    FreezeGame(true);
    if (indicatorToShow) {
        SetActive(indicatorToShow, true);
        SetActive(textMessage, true);
    }
    Log::Info("Bus arrived at stop: {}", Owner().Name());
    // Ends the count, so one visit freezes the game once; the timer itself is cleared on leaving.
    busInZone = false;
}

void BusTriggers::Close() const {
    SetActive(indicatorToShow, false);
    FreezeGame(false);
}

void FloatingAndRotating::OnFrame() {
    Vec3 position = Owner().Position();
    // The height is worked out from startPos each frame, so the bobbing can't drift. Normalizing
    // keeps rounding errors from building up in the rotation.
    position.y = startPos.y + floatAmplitude * std::sin(Time::Now() * floatFrequency);
    Owner().SetPose({position, glm::normalize(Yaw(rotationSpeed * Time::Delta()) * Owner().Rotation())});
}

void FloatingAndRotating::OnPlayerEnter() {
    if (!respawn) return Owner().SetActive(false);
    Start(Respawn());
}

Routine FloatingAndRotating::Respawn() const {
    Show(false);
    co_await Seconds(respawnDelay);
    Show(true);
}

void FloatingAndRotating::Show(bool isShown) const {
    // The collider goes with the picture, so a hidden pick-up can't be taken again.
    busline::SetEnabled(Owner().Get<MeshRenderer>(), isShown);
    busline::SetEnabled(Owner().Get<Collider>(), isShown);
}

}  // namespace busline
