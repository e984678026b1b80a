#pragma once

#include "engine/core/core.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/persistent_singleton.h"

namespace busline {

/// A view of the saved coins and gems, with spend checks and change events. It stores nothing itself.
class CurrencyBank : public PersistentSingleton<CurrencyBank> {
public:
    Event<int> OnCoinsChanged;
    Event<int> OnGemsChanged;

    int Coins() const { return kCoins.Get(); }
    int Gems() const { return kGems.Get(); }
    bool CanAffordCoins(int cost) const { return Coins() >= cost; }
    bool CanAffordGems(int cost) const { return Gems() >= cost; }

    /// False, with nothing changed, when the balance is too small.
    bool SpendCoins(int cost);
    bool SpendGems(int cost);

    /// Below 0 counts as 0. Both schedule the save to the server.
    void SetCoins(int amount);
    void SetGems(int amount);
    void SetCoinsWithoutBackendSync(int amount);
};

}  // namespace busline
