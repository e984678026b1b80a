#pragma once

#include "game/garage/rewards/reward_cards_animator.h"

namespace busline {

/// Draws the starter bus ahead of `AddGiftsScreen`. Any thread may call it.
void PrepareGiftsScreen();

/// A hidden panel that presents what a new profile starts with. Its button is named "ClaimGifts".
RewardCardsAnimator& AddGiftsScreen(SceneObject& parent);

}  // namespace busline
