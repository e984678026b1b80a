#pragma once

#include "engine/core/core.h"
#include "game/playerdata/progress/wallet.h"
#include "game/shell/persistent_singleton.h"

namespace busline {

/// A view of the saved coins and gems, with spend checks and change events. It stores nothing itself: the wallet does,
/// and raises its events.
class CurrencyBank : public PersistentSingleton<CurrencyBank> {
public:
    Event<int> OnCoinsChanged;
    Event<int> OnGemsChanged;

    int Coins() const { return Wallet::Coins().Balance(); }
    int Gems() const { return Wallet::Gems().Balance(); }
    bool CanAffordCoins(int cost) const { return Wallet::Coins().CanAfford(cost); }
    bool CanAffordGems(int cost) const { return Wallet::Gems().CanAfford(cost); }

    /// False, with nothing changed, when the balance is too small.
    bool SpendCoins(int cost) { return Wallet::Coins().TrySpend(cost); }
    bool SpendGems(int cost) { return Wallet::Gems().TrySpend(cost); }

    /// Below 0 counts as 0. Both schedule the save to the server.
    void SetCoins(int amount) { Wallet::Coins().Set(amount); }
    void SetGems(int amount) { Wallet::Gems().Set(amount); }
    void SetCoinsWithoutBackendSync(int amount) { Wallet::Coins().SetWithoutUpload(amount); }
};

}  // namespace busline
