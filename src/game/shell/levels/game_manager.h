#pragma once

#include "game/shell/levels/level_switch.h"
#include "game/shell/persistent_singleton.h"
#include "game/shell/scene_names.h"

namespace busline {

/// Carries the career from the first city to the second.
class GameManager : public PersistentSingleton<GameManager> {
public:
    bool AllCity01MissionsComplete = false;

    void OnMissionSetCompleted() {
        AllCity01MissionsComplete = true;
        Start(LevelSwitch::SwitchLevel("Level_City02"));
    }
};

/// For buttons that change the level in mid-game. It belongs in the world scene.
class MissionManagerr : public Component {
public:
    void PlayOffroad() { Start(LevelSwitch::SwitchLevel(kOffroadMap)); }
    void PlayCity01() { Start(LevelSwitch::SwitchLevel(kCityMap)); }
    void PlayRozuzoru() { Start(LevelSwitch::SwitchLevel(kCoastMap)); }
    void OnCity01AllMissionsComplete() { Start(LevelSwitch::SwitchLevel(kCoastMap)); }
};

}  // namespace busline
