#pragma once

#include "engine/core/scene_object.h"

namespace busline {

/// Stops and starts game time.
class GamePauseManager : public Component {
public:
    bool isPaused = false;

    void Pause();
    void Resume();
    void TogglePause() { isPaused ? Resume() : Pause(); }
};

/// Holds the game and its sounds for as long as its object is shown. Leaving the scene lets both go too.
class PausePanel : public Component {
public:
    Ref<GamePauseManager> pauseManager;

    void Open() { Owner().SetActive(true); }
    void Close() { Owner().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace busline
