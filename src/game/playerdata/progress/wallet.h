#pragma once

#include <string>

#include "game/playerdata/progress/progress_keys.h"

namespace busline {

enum class Currency { Coins, Gems };

/// The one place where coins and gems change hands. Every change is saved at once, announced to the coin and gem
/// labels and to the live counters, and starts the wait for the next upload of the profile, so that no shop can
/// leave one of them out.
class Wallet {
public:
    static Wallet Coins() { return Wallet(Currency::Coins); }
    static Wallet Gems() { return Wallet(Currency::Gems); }

    /// `whenUnsaved` is the balance of an installation that has never saved one.
    explicit Wallet(Currency currency, int whenUnsaved = 0);

    const std::string& Name() const { return key.Name(); }
    int Balance() const { return key.GetOr(whenUnsaved); }
    bool CanAfford(int cost) const { return Balance() >= cost; }

    /// A negative amount spends. The balance stops at 0 and at the top. Gives the new balance.
    int Credit(int amount) const;
    /// False, with nothing changed, when the balance is short of `cost`. A negative cost credits.
    bool TrySpend(int cost) const;
    /// Below 0 counts as 0.
    void Set(int balance) const;
    /// As `Set`, for a balance that is no news to the server: one that came from it, or the first balance that a new
    /// installation writes down.
    void SetWithoutUpload(int balance) const;

private:
    void Store(int balance, bool isNews) const;

    Currency currency;
    const SavedKey<int>& key;
    int whenUnsaved;
};

}  // namespace busline
