/*
 * Derives the panel, the time scale and the audio pause from one flag, so they change together.
 */
#include "game/missions/guidance/map_toggle.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"

namespace busline {

void MapToggle::ToggleMap() {
    isMapOpen = !isMapOpen;
    SetActive(fullMapPanel, isMapOpen);
    // Closing sets the scale to 1, whatever it was before the map opened.
    Time::SetScale(isMapOpen ? 0 : 1);
    Audio::SetPaused(isMapOpen);
}

}  // namespace busline
