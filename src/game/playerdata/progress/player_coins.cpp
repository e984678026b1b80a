#include "game/playerdata/progress/player_coins.h"

#include "game/playerdata/progress/wallet.h"

namespace busline {
namespace {

Wallet BusWallet() { return Wallet(Currency::Coins, PlayerCoins::kStartingCoins); }

}  // namespace

void PlayerCoins::OnCreate() {
    Refresh();
    // A new bus writes down the balance that it finds. That is no news to the server, unless the installation is
    // fresh, and then the first change takes it up.
    BusWallet().SetWithoutUpload(Coins);
    OnCoinsChanged.Raise(Coins);
}

bool PlayerCoins::TrySpend(int amount) {
    if (amount <= 0) return true;
    const bool isPaid = BusWallet().TrySpend(amount);
    Refresh();
    if (isPaid) OnCoinsChanged.Raise(Coins);
    return isPaid;
}

void PlayerCoins::Add(int amount) {
    if (amount <= 0) return;
    Coins = BusWallet().Credit(amount);
    OnCoinsChanged.Raise(Coins);
}

void PlayerCoins::Persist() {
    BusWallet().Set(Coins);
    Refresh();
    OnCoinsChanged.Raise(Coins);
}

void PlayerCoins::Refresh() { Coins = BusWallet().Balance(); }

}  // namespace busline
