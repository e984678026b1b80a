/*
 * Puts a row of stars at rest and then reveals the earned ones from left to right. ResetStars
 * clears what an earlier reveal left behind, so it belongs before Play.
 */
#include "game/effects/stars.h"

namespace busline::fx {

void ResetStars(const StarRow& row, const SpritePtr& sprite, bool isShown) {
    for (const auto& star : row) {
        if (!star) continue;
        star->SetEnabled(isShown);
        star->sprite = sprite;
        // Running tweens go first, or they could overwrite the scale and rotation set next.
        Tween::CancelAll(&star->Owner());
        star->Owner().SetLocalScale(1);
        star->Owner().SetLocalRotation(kNoRotation);
    }
}

Routine Play(StarReveal reveal, StarRow row, SpritePtr litSprite, int earned, std::function<void(int)> lit) {
    for (int slot = 0; slot < std::ssize(row); ++slot) {
        SceneObject* star = ObjectOf(row[slot]);
        if (!star) continue;
        // Empty slots still count: with slot 1 empty and two stars earned, just slot 0 lights up.
        if (slot < earned) {
            row[slot]->sprite = litSprite;
            star->SetLocalScale(0);
            Play(reveal.pop, star);
            Twirl(star, reveal.spinTime);
            // Called without a test, so `lit` must hold a function whenever a star is earned.
            lit(slot);
            co_await RealSeconds(reveal.pause);
        } else if (reveal.unearnedPause > 0) {
            star->SetLocalScale(reveal.unearnedScale);
            Play(reveal.unearnedPop, star);
            co_await RealSeconds(reveal.unearnedPause);
        }
    }
}

}  // namespace busline::fx
