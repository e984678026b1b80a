#pragma once

#include "engine/core/core.h"
#include "game/playerdata/live/live_data_views.h"

namespace busline {

/// Keeps level labels, XP labels and XP bars in step with the `LevelSystem`. It outlives its scene, and a later copy
/// hands it that scene's widgets.
class LevelUI : public Singleton<LevelUI> {
public:
    LabelList levelTexts;
    LabelList xpTexts;
    std::vector<Ref<Slider>> xpBars;

    void Refresh() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { Refresh(); }
    void OnDisable() override;
    void HandleLevelUp(int newLevel) const;
};

}  // namespace busline
