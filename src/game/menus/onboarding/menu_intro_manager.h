#pragma once

#include "engine/core/core.h"

namespace busline {

/// Welcomes a player who comes to the menu from the first drive's trigger. Any visit to the menu ends the first run.
class MenuIntroManager : public Component {
public:
    Ref<SceneObject> firstTimeMissionUI;
    Ref<SceneObject> defaultMenuPanel;

private:
    void OnStart() override;
};

}  // namespace busline
