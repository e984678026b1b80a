#pragma once

#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace busline {

/// Runs the entry scene: applies the first launch's defaults and waits for the game server's go-ahead.
class LogChek : public Component {
public:
    Ref<Label> VertionNumber;  ///< Optional.
    Ref<SceneObject> ServerPannelLog;
    Ref<Label> ServerPanneErrorText;

    void ExitGame();

private:
    void OnStart() override;
    void OnFrame() override;
    static void RequestAndroidNotificationPermission();
    static Routine WaitForApiLoad();
};

}  // namespace busline
