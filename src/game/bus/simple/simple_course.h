#pragma once

#include <string>

#include "engine/core/core.h"
#include "game/bus/player_trigger.h"

namespace busline {

/// A stop that pauses the game once the bus has been in its volume for a while.
class BusTriggers : public Component {
public:
    Ref<SceneObject> indicatorToShow;
    Ref<SceneObject> textMessage;  ///< Stays until the bus leaves.
    std::string playerTag = kPlayerTag;

    void Close() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFrame() override;

    float stopTimer = 0;
    bool busInZone = false;
};

/// A pick-up that spins and bobs until the bus takes it.
class FloatingAndRotating : public PlayerTrigger {
public:
    float rotationSpeed = 45;  ///< Degrees a second.
    float floatAmplitude = 0.25f;
    float floatFrequency = 1;  ///< Radians a second.
    bool respawn = true;
    float respawnDelay = 5;

private:
    void OnStart() override { startPos = Owner().Position(); }
    void OnFrame() override;
    void OnPlayerEnter() override;
    Routine Respawn() const;
    void Show(bool isShown) const;

    Vec3 startPos{0};
};

}  // namespace busline
