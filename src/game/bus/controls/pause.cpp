/*
 * Ties game time and sound to the pause panel: enabling it stops both, disabling it releases both.
 */
#include "game/bus/controls/pause.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/ui/layout.h"

namespace busline {

void GamePauseManager::Pause() {
    Time::SetScale(0);
    isPaused = true;
}

void GamePauseManager::Resume() {
    // The scale returns to 1, whatever it was before the pause.
    Time::SetScale(1);
    isPaused = false;
    RebuildAllLayouts();
}

void PausePanel::OnEnable() {
    Audio::SetPaused(true);
    pauseManager->Pause();
}

void PausePanel::OnDisable() {
    Audio::SetPaused(false);
    pauseManager->Resume();
}

}  // namespace busline
