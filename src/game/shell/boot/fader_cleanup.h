#pragma once

#include "engine/core/core.h"

// Removes the screen faders that a scene transition has left behind.
namespace busline {

class KillStrayFadersOnStart : public Component {
    void OnStart() override { Destroy(FindNamed("ScreenFader_Runtime")); }
};

/// Destroys every active object with "Fader" in its name, so nothing of the menu's own may be named so.
class MenuSceneCleanup : public Component {
public:
    bool cleanupOnStart = true;
    float cleanupDelay = 0.1f;  ///< Seconds.

    void CleanupFaders();
    void ManualCleanup() { CleanupFaders(); }

private:
    void OnStart() override;
};

}  // namespace busline
