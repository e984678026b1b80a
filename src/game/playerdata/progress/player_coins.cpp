#include "game/playerdata/progress/player_coins.h"

#include "game/playerdata/progress/progress_keys.h"

namespace busline {

void PlayerCoins::OnCreate() {
    Refresh();
    Persist();
}

bool PlayerCoins::TrySpend(int amount) {
    if (amount <= 0) return true;
    Refresh();
    if (Coins < amount) return false;
    Coins -= amount;
    Persist();
    return true;
}

void PlayerCoins::Add(int amount) {
    if (amount <= 0) return;
    Refresh();
    Coins = SaturatingAdd(Coins, amount);
    Persist();
}

void PlayerCoins::Persist() {
    kCoins.SetAndSave(Coins);
    OnCoinsChanged.Raise(Coins);
}

void PlayerCoins::Refresh() { Coins = kCoins.GetOr(kStartingCoins); }

}  // namespace busline
