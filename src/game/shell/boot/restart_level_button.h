#pragma once

#include "engine/core/core.h"
#include "game/shell/scene_names.h"

namespace busline {

/// Boots the map that is being played afresh.
class RestartLevelButton : public Component {
public:
    std::string persistentSceneName = kWorldScene;
    bool showDebugLogs = true;

    void OnRestartPressed();
    /// Empty when no map is loaded or asked for.
    std::string GetCurrentPlayableSceneName() const;
};

}  // namespace busline
