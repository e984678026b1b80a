/*
 * Changes a coin or gem balance and spreads the news. Credit, TrySpend and both setters end in
 * Store, which clamps and saves the balance first, then tells CurrencyBank and LiveDataManager,
 * and asks for an upload only if the change is news to the server.
 */
#include "game/playerdata/progress/wallet.h"

#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/currency_bank.h"

namespace busline {

Wallet::Wallet(Currency currency, int whenUnsaved)
    : currency(currency), key(currency == Currency::Coins ? kCoins : kGems), whenUnsaved(whenUnsaved) {}

int Wallet::Credit(int amount) const {
    Store(SaturatingAdd(Balance(), amount), true);
    return Balance();
}

bool Wallet::TrySpend(int cost) const {
    if (!CanAfford(cost)) return false;
    Store(SaturatingSubtract(Balance(), cost), true);
    return true;
}

void Wallet::Set(int balance) const { Store(balance, true); }

void Wallet::SetWithoutUpload(int balance) const { Store(balance, false); }

void Wallet::Store(int balance, bool isNews) const {
    key.SetAndSave(std::max(balance, 0));
    // Read back once, so that both stores and the live target get the stored number: a balance of
    // -30 reaches them as 0.
    const int saved = key.Get();
    const bool isCoins = currency == Currency::Coins;
    // The labels hear it first, then the counters: the order in which the two stores have always told it.
    if (auto* bank = CurrencyBank::Instance()) (isCoins ? bank->OnCoinsChanged : bank->OnGemsChanged).Raise(saved);
    LiveDataManager* live = LiveDataManager::Instance();
    if (!live) return;
    (isCoins ? live->target.coins : live->target.gems) = saved;
    (isCoins ? live->OnCoinsChanged : live->OnGemsChanged).Raise(saved);
    if (isNews) live->TriggerAutoSave();
}

}  // namespace busline
