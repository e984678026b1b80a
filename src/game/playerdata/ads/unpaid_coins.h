#pragma once

#include "engine/core/core.h"
#include "engine/core/saved_settings.h"

namespace busline {

/// The coins of a finished mission that its result screen has not paid yet. They are saved with the mission's XP
/// and taken off in the save that pays them, so that a game which ends before the screen closes pays them once, on
/// its next start, and a screen that closes pays them once too.
inline const SavedKey<int> kUnpaidMissionCoins{"UnpaidMissionCoins", 0};

/// Notes the coins that a result screen now holds. Coins that an earlier screen left unpaid are paid first.
void HoldUnpaidCoins(int coins);
/// Takes the held coins off the books, for a caller that pays them in the same frame.
void SettleUnpaidCoins();
/// Pays whatever a mission that ended before its result screen closed has left.
void PayCoinsLeftUnpaid();

/// Pays, when the game starts, what the last run left unpaid.
class UnpaidCoinsPayer : public Component {
private:
    void OnStart() override { PayCoinsLeftUnpaid(); }
};

}  // namespace busline
