#pragma once

#include "engine/core/core.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/playerdata/progress/xp_curve.h"
#include "game/shell/persistent_singleton.h"

namespace busline {

/// The saved level and XP, with an event for every level gained.
class LevelSystem : public PersistentSingleton<LevelSystem> {
public:
    XpCurve curve;
    int maxLevel = kMaxLevel;  ///< 0 or less: no cap.

    /// With the new level, once per level gained.
    Event<int> OnLevelUp;

    int Level() const { return kLevel.Get(); }
    void SetLevel(int level) { kLevel.SetAndSave(std::max(level, 1)); }
    int XP() const { return kXP.Get(); }
    void SetXP(int xp) { kXP.SetAndSave(std::max(xp, 0)); }

    int RequiredXPForLevel(int level) const { return curve.Need(level); }
    int RequiredXPForCurrentLevel() const { return RequiredXPForLevel(Level()); }
    float GetProgress01() const;

    /// At the cap it adds nothing.
    void AddXP(int amount);

private:
    void OnStart() override;
    bool IsAtCap() const { return maxLevel > 0 && Level() >= maxLevel; }
};

}  // namespace busline
