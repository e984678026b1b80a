// The live store's changes to the saved progress.
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/progress/wallet.h"

namespace busline {
namespace {

void LogChange(std::string_view label, int old, int now, int amount) {
    Log::Info("[LiveDataManager] {}: {} → {} ({:+})", label, old, now, amount);
}

// Reads the old balance before crediting, and logs what Credit returns as the new one.
void ChangeBalance(const Wallet& wallet, int amount, std::string_view label) {
    const int old = wallet.Balance();
    LogChange(label, old, wallet.Credit(amount), amount);
}

// Returns false in every case, so that a caller can log the refusal and report it in one
// expression.
bool Refuse(const Wallet& wallet, int cost) {
    Log::Warning("[LiveDataManager] ✗ Not enough {}! Need {}, have {}", wallet.Name(), cost, wallet.Balance());
    return false;
}

bool Covers(const Wallet& wallet, int cost) { return wallet.CanAfford(cost) || Refuse(wallet, cost); }

bool Purchase(const Wallet& wallet, int cost, std::string_view label) {
    const int old = wallet.Balance();
    if (!wallet.TrySpend(cost)) return Refuse(wallet, cost);
    // The log shows a cost of 50 as -50. The saturating subtraction keeps the negation from
    // overflowing even for the lowest int.
    LogChange(label, old, wallet.Balance(), SaturatingSubtract(0, cost));
    Log::Info("[LiveDataManager] ✓ Purchased for {} {}", cost, wallet.Name());
    return true;
}

}  // namespace

void LiveDataManager::ModifyCoins(int amount) { ChangeBalance(Wallet::Coins(), amount, "💰 Coins"); }

void LiveDataManager::ModifyGems(int amount) { ChangeBalance(Wallet::Gems(), amount, "💎 Gems"); }

// XP counts within the current level, so each level gained takes its price out of the sum. The
// keys and `target` are all updated before the events, so a listener finds the new pair in place.
void LiveDataManager::AddXP(int amount) {
    if (amount <= 0) return;
    const int oldLevel = GetLevel();
    int level = oldLevel;
    // A sum too large for an int stops at the limit instead of wrapping to a negative number.
    int xp = SaturatingAdd(GetXP(), amount);
    Log::Info("[LiveDataManager] ⭐ XP Added: +{} (Total: {})", amount, xp);
    // Say level 1 needs 100 and level 2 needs 150: 80 XP plus 200 makes 280, which leaves 180 at
    // level 2 and 30 at level 3. At kMaxLevel the loop stops and the surplus stays in `xp`.
    while (level < kMaxLevel && xp >= CalculateRequiredXP(level)) {
        xp -= CalculateRequiredXP(level);
        Log::Info("[LiveDataManager] 🎉 LEVEL UP! Now Level {}", ++level);
    }

    kXP.Set(xp);
    kLevel.SetAndSave(level);
    target.xp = xp;
    target.level = level;
    OnXPChanged.Raise(xp);
    // Raised once with the final level, even when several were gained together.
    if (level != oldLevel) OnLevelChanged.Raise(level);
    TriggerAutoSave();
}

bool LiveDataManager::PurchaseWithCoins(int cost) { return Purchase(Wallet::Coins(), cost, "💰 Coins"); }

bool LiveDataManager::PurchaseWithGems(int cost) { return Purchase(Wallet::Gems(), cost, "💎 Gems"); }

// `km` is the new total, not a distance to add. Zero and below leave the saved total alone.
void LiveDataManager::SetDistance(int km) {
    if (km <= 0) return;
    kTotalDistance.SetAndSave(km);
    Log::Info("[LiveDataManager] 🛣 Distance:{} km total", km);
}

// False means that nothing was bought, either because the item is already owned or because a
// balance falls short. Callers then stop before they log or send anything.
bool LiveDataManager::Unlock(const SavedKey<std::string>& list, int id, int coinCost, int gemCost) {
    if (HoldsId(list, id)) return false;
    // Both balances are checked before either is touched. With a price of 50 coins and 10 gems, a
    // player who has only 5 gems is refused with the coins unspent. A cost of zero or less skips
    // its currency.
    if ((coinCost > 0 && !Covers(Wallet::Coins(), coinCost)) || (gemCost > 0 && !Covers(Wallet::Gems(), gemCost)))
        return false;
    if (coinCost > 0) PurchaseWithCoins(coinCost);
    if (gemCost > 0) PurchaseWithGems(gemCost);
    // The lists that start with an item take the comma even when they have been emptied.
    const bool isFirst = list.Get().empty() && list.Default().empty();
    // Adding 8 to "3,5" gives "3,5,8".
    list.SetAndSave(fmt::format("{}{}{}", list.Get(), isFirst ? "" : ",", id));
    return true;
}

void LiveDataManager::UpdateAccessory(const std::string& category, int itemId, int coinCost, int gemCost) {
    const SavedKey<std::string> list = OwnedAccessories(category);
    if (!Unlock(list, itemId, coinCost, gemCost)) return;
    Log::Info("[LiveDataManager] ✓ Accessory unlocked: {} - {}", category, itemId);
    // The list is read back after Unlock has saved it, so the whole list is sent with the new id
    // in it. Without a profile manager the unlock is only local.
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

// The key's own name is sent as the profile's field name, so renaming a key passed here also
// changes what the server receives.
void LiveDataManager::CommitList(const SavedKey<std::string>& list) {
    if (auto* profiles = ProfileManager::Instance()) profiles->UpdateArrayField(list.Name(), LoadArray(list));
    CommitNow();
}

}  // namespace busline
