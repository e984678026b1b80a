// The live store's changes to the saved progress.
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/progress/currency_bank.h"

namespace busline {
namespace {

/// Gives the new balance.
int ChangeBalance(const SavedKey<int>& balance, int amount, std::string_view label) {
    const int old = balance.Get();
    balance.SetAndSave(std::max(SaturatingAdd(old, amount), 0));
    Log::Info("[LiveDataManager] {}: {} → {} ({:+})", label, old, balance.Get(), amount);
    return balance.Get();
}

bool Covers(const SavedKey<int>& balance, int cost) {
    if (balance.Get() >= cost) return true;
    Log::Warning("[LiveDataManager] ✗ Not enough {}! Need {}, have {}", balance.Name(), cost, balance.Get());
    return false;
}

}  // namespace

void LiveDataManager::ModifyCoins(int amount) {
    target.coins = ChangeBalance(kCoins, amount, "💰 Coins");
    if (auto* bank = CurrencyBank::Instance()) bank->SetCoinsWithoutBackendSync(target.coins);
    OnCoinsChanged.Raise(target.coins);
    TriggerAutoSave();
}

void LiveDataManager::ModifyGems(int amount) {
    target.gems = ChangeBalance(kGems, amount, "💎 Gems");
    if (auto* bank = CurrencyBank::Instance()) bank->SetGems(target.gems);
    OnGemsChanged.Raise(target.gems);
    TriggerAutoSave();
}

void LiveDataManager::AddXP(int amount) {
    if (amount <= 0) return;
    const int oldLevel = GetLevel();
    int level = oldLevel;
    int xp = SaturatingAdd(GetXP(), amount);
    Log::Info("[LiveDataManager] ⭐ XP Added: +{} (Total: {})", amount, xp);
    while (level < kMaxLevel && xp >= CalculateRequiredXP(level)) {
        xp -= CalculateRequiredXP(level);
        Log::Info("[LiveDataManager] 🎉 LEVEL UP! Now Level {}", ++level);
    }

    kXP.Set(xp);
    kLevel.SetAndSave(level);
    target.xp = xp;
    target.level = level;
    OnXPChanged.Raise(xp);
    if (level != oldLevel) OnLevelChanged.Raise(level);
    TriggerAutoSave();
}

bool LiveDataManager::PurchaseWithCoins(int cost) {
    if (!Covers(kCoins, cost)) return false;
    ModifyCoins(SaturatingSubtract(0, cost));
    Log::Info("[LiveDataManager] ✓ Purchased for {} coins", cost);
    return true;
}

bool LiveDataManager::PurchaseWithGems(int cost) {
    if (!Covers(kGems, cost)) return false;
    ModifyGems(SaturatingSubtract(0, cost));
    Log::Info("[LiveDataManager] ✓ Purchased for {} gems", cost);
    return true;
}

void LiveDataManager::SetDistance(int km) {
    if (km <= 0) return;
    kTotalDistance.SetAndSave(km);
    Log::Info("[LiveDataManager] 🛣 Distance:{} km total", km);
}

bool LiveDataManager::Unlock(const SavedKey<std::string>& list, int id, int coinCost, int gemCost) {
    if (HoldsId(list, id)) return false;
    if ((coinCost > 0 && !Covers(kCoins, coinCost)) || (gemCost > 0 && !Covers(kGems, gemCost))) return false;
    if (coinCost > 0) PurchaseWithCoins(coinCost);
    if (gemCost > 0) PurchaseWithGems(gemCost);
    // The lists that start with an item take the comma even when they have been emptied.
    const bool isFirst = list.Get().empty() && list.Default().empty();
    list.SetAndSave(fmt::format("{}{}{}", list.Get(), isFirst ? "" : ",", id));
    return true;
}

void LiveDataManager::UpdateAccessory(const std::string& category, int itemId, int coinCost, int gemCost) {
    const SavedKey<std::string> list = OwnedAccessories(category);
    if (!Unlock(list, itemId, coinCost, gemCost)) return;
    Log::Info("[LiveDataManager] ✓ Accessory unlocked: {} - {}", category, itemId);
    if (auto* profiles = ProfileManager::Instance()) profiles->UpdateAccessories(category, LoadArray(list));
    CommitNow();
}

void LiveDataManager::UpdateInterior(const std::string& category, int itemId, int coinCost, int gemCost) {
    const SavedKey<std::string> list = OwnedInterior(category);
    if (!Unlock(list, itemId, coinCost, gemCost)) return;
    Log::Info("[LiveDataManager] ✓ Interior unlocked: {} - {}", category, itemId);
    if (auto* profiles = ProfileManager::Instance()) profiles->UpdateInterior(category, LoadArray(list));
    CommitNow();
}

void LiveDataManager::UnlockBus(int busId, int coinCost, int gemCost) {
    if (!Unlock(kOwnedBuses, busId, coinCost, gemCost)) return;
    Log::Info("[LiveDataManager] ✓ Bus unlocked: {}", busId);
    CommitList(kOwnedBuses);
}

void LiveDataManager::UnlockPaint(int paintId, int coinCost, int gemCost) {
    if (!Unlock(kOwnedPaints, paintId, coinCost, gemCost)) return;
    Log::Info("[LiveDataManager] ✓ Paint unlocked: {}", paintId);
    CommitList(kOwnedPaints);
}

void LiveDataManager::CommitList(const SavedKey<std::string>& list) {
    if (auto* profiles = ProfileManager::Instance()) profiles->UpdateArrayField(list.Name(), LoadArray(list));
    CommitNow();
}

}  // namespace busline
