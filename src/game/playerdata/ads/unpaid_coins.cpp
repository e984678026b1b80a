/*
 * Keeps one saved amount of owed mission coins, set when a result screen takes them over and
 * zeroed when they are paid.
 */
#include "game/playerdata/ads/unpaid_coins.h"

#include "game/playerdata/live/live_data_manager.h"

namespace busline {

void HoldUnpaidCoins(int coins) {
    // There is room for one amount, so an older one must be paid before it is overwritten.
    PayCoinsLeftUnpaid();
    kUnpaidMissionCoins.SetAndSave(std::max(coins, 0));
}

void SettleUnpaidCoins() { kUnpaidMissionCoins.SetAndSave(0); }

void PayCoinsLeftUnpaid() {
    const int coins = kUnpaidMissionCoins.Get();
    LiveDataManager* live = LiveDataManager::Instance();
    if (coins <= 0 || !live) return;
    Log::Info("[RewardAdManager] Paying the {} coins that the last mission left unpaid", coins);
    // Zeroed before paying, so a repeated call finds 0 and pays nothing.
    SettleUnpaidCoins();
    live->ModifyCoins(coins);
}

}  // namespace busline
