/*
 * Repairs the saved level and XP at the start and turns added XP into levels, saving after each
 * step.
 */
#include "game/playerdata/progress/level_system.h"

namespace busline {

void LevelSystem::OnStart() {
    if (Level() <= 0) SetLevel(1);
    if (XP() < 0) SetXP(0);
}

float LevelSystem::GetProgress01() const {
    return Clamp01(static_cast<float>(XP()) / static_cast<float>(RequiredXPForCurrentLevel()));
}

void LevelSystem::AddXP(int amount) {
    if (amount <= 0 || IsAtCap()) return;
    SetXP(SaturatingAdd(XP(), amount));
    // With the default curve, 500 XP at level 1 pays 125 and then 323, ending at level 3 with 52.
    while (XP() >= RequiredXPForCurrentLevel()) {
        // The cap was reached during this call, so the surplus is cut to a full bar.
        if (IsAtCap()) return SetXP(RequiredXPForCurrentLevel());
        SetXP(XP() - RequiredXPForCurrentLevel());
        SetLevel(Level() + 1);
        OnLevelUp.Raise(Level());
    }
}

}  // namespace busline
