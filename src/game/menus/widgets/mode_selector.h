#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/button.h"

namespace busline {

/// Two rows of buttons, in each of which the one pressed last shows its border. Nothing is saved.
class ModeSelector : public Component {
public:
    enum class GameMode { None, City, Offroad };
    enum class EnvironmentType { None, Day, Rainy, Night, Dynamic };

    std::vector<Ref<Button>> modeButtons;         ///< City, off-road.
    std::vector<Ref<Button>> environmentButtons;  ///< Day, night, rainy, dynamic.
    std::vector<Ref<SceneObject>> modeBorders, environmentBorders;
    int selectedModeIndex = -1;
    int selectedEnvIndex = -1;

    static inline Static<GameMode> SelectedMode;
    static inline Static<EnvironmentType> SelectedEnvironment;

    void SelectMode(int index);
    void SelectEnvironment(int index);

private:
    void OnStart() override;
};

}  // namespace busline
