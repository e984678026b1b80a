#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace busline {

/// Shows one page of the settings at a time. Pages cross-fade and the tab's button gives a punch, in real time.
class SettingsTabs : public Component {
public:
    /// All by tab index; an empty slot is skipped.
    std::vector<Ref<SceneObject>> panels;
    std::vector<Ref<Image>> buttonImages;          ///< Shown for the open tab only.
    std::vector<Ref<Image>> buttonActiveOverlays;  ///< Hidden from the start.
    std::vector<Ref<SceneObject>> buttonRects;
    float punchScale = 1.06f;
    float punchTime = 0.1f;  ///< Seconds, each way.
    float fadeDuration = 0.18f;
    int defaultTabIndex = 0;

    void OpenTab(int index);

private:
    void OnCreate() override;
    void OnEnable() override { Settle(); }
    void OnStart() override { OpenTab(defaultTabIndex); }
    /// Ends at once whatever was cut short when the settings closed.
    void Settle() const;
    Routine FadePage(Ref<SceneObject> page, bool isShown) const;
    Routine Punch(Ref<SceneObject> button) const;

    int current = -1;
    std::vector<RoutineHandle> fades;
};

}  // namespace busline
