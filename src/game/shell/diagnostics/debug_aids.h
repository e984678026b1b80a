#pragma once

#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace busline {

/// Shows the frame rate, the heap in use and the number of active objects.
class DebugStats : public Component {
public:
    Ref<Label> statsText;

private:
    void OnFrame() override;

    float deltaTime = 0;  ///< Smoothed.
};

/// Logs when its object is switched on, and when and by whom it is switched off.
class ActiveStateLogger : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

/// Silences the whole log for the rest of the run, errors included.
class LogCleaner : public Component {
public:
    bool suppressLogsInBuild = true;

private:
    void OnCreate() override {
        if (suppressLogsInBuild) Log::SetEnabled(false);
    }
};

}  // namespace busline
