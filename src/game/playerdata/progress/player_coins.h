#pragma once

#include "engine/core/core.h"

namespace busline {

/// The wallet on the bus. It re-reads the saved balance before every change, so it never undoes another store's.
class PlayerCoins : public Component {
public:
    /// What the first bus of a fresh installation finds in it.
    static constexpr int kStartingCoins = 5000;

    /// The wallet's copy of the balance. Writing it changes only the copy.
    int Coins = 0;

    Event<int> OnCoinsChanged;

    /// False, with nothing spent, when the saved balance is too small.
    bool TrySpend(int amount);
    void Add(int amount);
    /// Saves the copy as the balance.
    void Persist();

private:
    void OnCreate() override;
    void Refresh();
};

}  // namespace busline
