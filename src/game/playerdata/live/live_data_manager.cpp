/*
 * Keeps the on-screen counters in step with the saved progress. `target` holds the values to reach
 * and `displayed` those on the labels; OnFrame rolls the second toward the first, while RefreshUI
 * sets both from the saved values. Scenes lend their labels through BindUI and BindNameTexts and
 * take them back through UnbindUI. The loading notice belongs to the store and survives these
 * swaps.
 */
#include "game/playerdata/live/live_data_manager.h"

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "engine/ui/slider.h"

namespace busline {
namespace {

int RollToward(int shown, int target, int step) {
    // The clamp stops an overshoot: from 95 toward 100 with step 10, min(105, 100) gives 100; from
    // 105 down, max(95, 100) gives 100. Equal values stay put. Saturation keeps the sum from
    // wrapping near the ends of int.
    return shown < target ? std::min(SaturatingAdd(shown, step), target)
                          : std::max(SaturatingSubtract(shown, step), target);
}

}  // namespace

void LiveDataManager::OnCreate() {
    if (!ClaimAcrossLoads()) return;
    Log::Info("========== [LiveDataManager] Starting ==========");
    Log::Info("Platform: {}, version {}, data in {}", Device::Get().info.isHandheld ? "handheld" : "desktop",
              Device::Get().info.appVersion, Engine::Current().DataPath().string());
    Log::Info("================================================");
    Scenes::Unloaded.Add(this, [this] { views.coinTexts = views.gemTexts = views.xpTexts = views.levelTexts = {}; });
    SetActive(loadingPanel, false);
    if (!loadingBar) return;
    loadingBar->minValue = 0;
    loadingBar->maxValue = 1;
    loadingBar->SetValue(0);
}

void LiveDataManager::OnStart() {
    // A copy that lost the claim in OnCreate must not start a second sync.
    if (!IsInstance()) return;
    const bool isRegistered = IsRegisteredUser();
    Log::Info("[LiveDataManager] Registered user: {}", BoolText(isRegistered));
    RefreshUI();
    Log::Info("  → Coins: {}", target.coins);
    Log::Info("  → Gems: {}", target.gems);
    Log::Info("  → XP: {}", target.xp);
    Log::Info("  → Level: {}", target.level);
    if (!isRegistered) return Log::Info("[LiveDataManager] First-time user; skipping the server sync.");
    if (!syncFromServerOnStart) return;
    Log::Info("[LiveDataManager] Starting the server sync.");
    Start(SyncFromServerWithUI());
}

void LiveDataManager::OnFrame() {
    // Rounded up so that short frames still move: 50 a second over 0.01 s is 0.5, which becomes 1.
    // Rounding down would freeze the counters at high frame rates.
    const int step = CeilToInt(animationSpeed * Time::Delta());
    const CounterValues next{.coins = RollToward(displayed.coins, target.coins, step),
                             .gems = RollToward(displayed.gems, target.gems, step),
                             .xp = RollToward(displayed.xp, target.xp, step),
                             .level = target.level};
    // The exchange stores the new values and returns the old ones, so the labels are rewritten
    // only in frames where a number changed.
    if (std::exchange(displayed, next) != next) views.ShowCounters(displayed);
}

void LiveDataManager::BindUI(LiveDataViews sceneViews) {
    // Taken over before `views` is replaced, or a notice still in progress would be lost with the
    // old views.
    sceneViews.notice = std::move(views.notice);
    views = std::move(sceneViews);
    Log::Info("[LiveDataManager] UI bound from scene.");
    // The start-up sync begins before the menu is loaded: its notice moves on to the player's next screen.
    views.ShowNotice();
    RefreshUI();
}

void LiveDataManager::BindNameTexts(LabelList labels) {
    nameTexts = std::move(labels);
    RefreshNameUI();
    SavedProfileChanged.Raise();
}

void LiveDataManager::UnbindUI(const SceneObject* loadingPanelFromScene) {
    // A scene that closes after the next one has bound must not clear the newer views.
    if (views.loadingPanel.Get() != loadingPanelFromScene) return;
    views = {.notice = std::move(views.notice)};
    nameTexts.clear();
    Log::Info("[LiveDataManager] UI unbound (scene unload).");
}

void LiveDataManager::RefreshUI() {
    displayed = target = {.coins = GetCoins(), .gems = GetGems(), .xp = GetXP(), .level = GetLevel()};
    views.ShowCounters(displayed);
}

void LiveDataManager::RefreshNameUI() { ShowInAll(nameTexts, kPlayerName.GetOr(kDefaultPlayerName)); }

}  // namespace busline
