#pragma once

#include "engine/core/core.h"

namespace busline {

inline constexpr std::string_view kWaitingZone = "Zone1";
inline constexpr std::string_view kGoalZone = "Zone2";

/// A small mission of its own: wait in one zone until the barrier opens, then reach the other.
class BusCheckpointManager : public Component {
public:
    Ref<SceneObject> barrierToDisable;
    Ref<SceneObject> winMenuUI;
    float stayDuration = 5;

    void EnterZone(std::string_view zoneName);
    void ExitZone(std::string_view zoneName);

private:
    void OnFrame() override;

    bool playerInFirstZone = false;
    float stayTimer = 0;
    bool barrierOpened = false;
    bool gameEnded = false;
};

/// Tells the checkpoint when the bus enters and leaves its volume.
class CheckpointZone : public Component {
public:
    std::string_view zoneName = kGoalZone;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class Zone1Trigger : public CheckpointZone {
public:
    Zone1Trigger() { zoneName = kWaitingZone; }
};

}  // namespace busline
