/*
 * Spends and sets the coin and gem balances through their saved keys. A spend checks that the
 * balance suffices, then uses the setter, which stores the new balance, raises the change event
 * and asks LiveDataManager for a save. SetCoinsWithoutBackendSync stops after the event.
 */
#include "game/playerdata/progress/currency_bank.h"

#include "game/playerdata/live/live_data_manager.h"

namespace busline {
namespace {

void StoreBalance(const SavedKey<int>& key, int amount, const Event<int>& changed) {
    key.SetAndSave(std::max(amount, 0));
    // Raised with the value read back, so a request for -5 is announced as the stored 0.
    changed.Raise(key.Get());
}

void ScheduleServerSave() {
    if (auto* liveData = LiveDataManager::Instance()) liveData->TriggerAutoSave();
}

}  // namespace

bool CurrencyBank::SpendCoins(int cost) {
    if (!CanAffordCoins(cost)) return false;
    SetCoins(SaturatingSubtract(Coins(), cost));
    return true;
}

bool CurrencyBank::SpendGems(int cost) {
    if (!CanAffordGems(cost)) return false;
    SetGems(SaturatingSubtract(Gems(), cost));
    return true;
}

void CurrencyBank::SetCoins(int amount) {
    SetCoinsWithoutBackendSync(amount);
    ScheduleServerSave();
}

void CurrencyBank::SetGems(int amount) {
    StoreBalance(kGems, amount, OnGemsChanged);
    ScheduleServerSave();
}

void CurrencyBank::SetCoinsWithoutBackendSync(int amount) { StoreBalance(kCoins, amount, OnCoinsChanged); }

}  // namespace busline
