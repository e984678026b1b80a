/*
 * Puts the audio controller and the quality group on one object, and gives the group its four
 * options.
 */
#include "scenes/shell/saved_preferences.h"

#include "game/shell/audio_controller.h"

namespace busline {

std::vector<QualityToggleGroup_Ostrel::QualityOption> QualityOptions() {
    using enum QualityToggleGroup_Ostrel::OstrelPreset;
    // Index and preset rise together, from Low at 0 to Ultra at 3.
    return {{.qualityIndex = 0, .preset = Low},
            {.qualityIndex = 1, .preset = Medium},
            {.qualityIndex = 2, .preset = High},
            {.qualityIndex = 3, .preset = Ultra}};
}

void AddSavedPreferences(Scene& scene) {
    SceneObject& object = scene.Create("SavedPreferences");
    object.Add<AudioController>();
    object.Add<QualityToggleGroup_Ostrel>().options = QualityOptions();
}

}  // namespace busline
