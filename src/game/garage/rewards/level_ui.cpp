/*
 * Copies the level and XP from LevelSystem into lists of widgets when enabled, on a level-up and
 * on each frame. Without a LevelSystem a refresh leaves the widgets as they are. The lists that
 * matter are those of the instance that wins the claim in OnCreate.
 */
#include "game/garage/rewards/level_ui.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/playerdata/progress/level_system.h"

namespace busline {
namespace {

template <class T>
void Adopt(std::vector<Ref<T>>& widgets, const std::vector<Ref<T>>& added) {
    // Widgets that no longer exist are dropped first, so the lists do not keep growing with dead
    // entries as scenes come and go.
    std::erase_if(widgets, [](const Ref<T>& widget) { return !widget; });
    widgets.insert(widgets.end(), added.begin(), added.end());
}

}  // namespace

void LevelUI::OnCreate() {
    if (ClaimAcrossLoads()) return;
    Adopt(Instance()->levelTexts, levelTexts);
    Adopt(Instance()->xpTexts, xpTexts);
    Adopt(Instance()->xpBars, xpBars);
}

void LevelUI::OnEnable() {
    if (auto* levels = LevelSystem::Instance()) levels->OnLevelUp.Add(this, &LevelUI::HandleLevelUp);
    Refresh();
}

void LevelUI::OnDisable() {
    if (auto* levels = LevelSystem::Instance()) levels->OnLevelUp.Remove(this);
}

void LevelUI::HandleLevelUp(int newLevel) const {
    Log::Info("🎉 Level Up! Reached Level {}", newLevel);
    Refresh();
}

void LevelUI::Refresh() const {
    const LevelSystem* levels = LevelSystem::Instance();
    if (!levels) return;
    ShowInAll(levelTexts, std::to_string(levels->Level()));
    ShowXp(xpTexts, xpBars, levels->XP(), levels->RequiredXPForCurrentLevel());
}

}  // namespace busline
