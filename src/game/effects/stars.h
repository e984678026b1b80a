#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/effects/motion.h"

namespace busline::fx {

/// Left to right; a slot may be empty.
using StarRow = std::vector<Ref<Image>>;

/// Puts every star at rest with that picture.
void ResetStars(const StarRow& row, const SpritePtr& sprite, bool isShown);

/// Lights the earned stars one by one.
struct StarReveal {
    Punch pop;
    float spinTime = 0;
    float pause = 0;  ///< Seconds after each earned star.
    /// An unearned star settles from this scale; without a pause it is left alone.
    float unearnedScale = 1;
    Punch unearnedPop{};
    float unearnedPause = 0;
};

Routine Play(StarReveal reveal, StarRow row, SpritePtr litSprite, int earned, std::function<void(int slot)> lit);

}  // namespace busline::fx
