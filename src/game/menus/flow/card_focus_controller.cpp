/*
 * Moves the focus between cards by blending size, text and border from one look to another. An
 * animated selection restarts a routine on every card, while an instant one stops the routines and
 * applies the final looks directly. Both ways end in the same settling step and a layout rebuild,
 * so they leave the cards in the same state.
 */
#include "game/menus/flow/card_focus_controller.h"

namespace busline {
namespace {

using Card = CardFocusController::Card;

void ShowPicture(const Card& card, bool isLarge, float alpha) {
    if (!card.cardImage || !card.smallSprite || !card.largeSprite) return;
    card.cardImage->sprite = isLarge ? card.largeSprite : card.smallSprite;
    card.cardImage->color.a = alpha;
}

void ShowBorder(const Card& card, Color color, Vec2 outline) {
    if (card.borderImage) card.borderImage->color = color;
    if (card.borderOutline) card.borderOutline->distance = outline;
}

}  // namespace

void CardFocusController::Select(int index) {
    // Choosing the focused card again must not restart its animation.
    if (!HasCard(index) || index == current) return;
    if (!IsActiveAndEnabled()) return SelectInstant(index);
    current = index;
    for (int i = 0; HasCard(i); ++i) Restart(cards[i].anim, AnimateCard(cards[i], i == index));
}

void CardFocusController::SelectInstant(int index) {
    if (!HasCard(index)) return;
    current = index;
    for (int i = 0; HasCard(i); ++i) {
        cards[i].anim.Stop();
        Settle(cards[i], i == index);
    }
    RebuildLayout(Owner());
}

void CardFocusController::SetBorderInstant(const Card& card, float on01) const {
    ShowBorder(card, Lerp(borderOffColor, borderOnColor, on01), Lerp(outlineOffDistance, outlineOnDistance, on01));
}

CardFocusController::Look CardFocusController::LookFor(bool isFocused) const {
    if (isFocused) return {largeWidth, largeScale, titleLarge, subLarge, borderOnColor, outlineOnDistance};
    return {smallWidth, smallScale, titleSmall, subSmall, borderOffColor, outlineOffDistance};
}

CardFocusController::Look CardFocusController::LookOf(const Card& card) const {
    return {.width = card.layout && card.layout->preferredWidth > 0 ? card.layout->preferredWidth : smallWidth,
            .scale = card.contentRoot ? card.contentRoot->LocalScale().x : 1,
            .titleSize = card.titleLettra ? card.titleLettra->style.size : 0,
            .subSize = card.subLettra ? card.subLettra->style.size : 0,
            .border = card.borderImage ? card.borderImage->color : kClear,
            .outline = card.borderOutline ? card.borderOutline->distance : Vec2{0}};
}

void CardFocusController::Show(const Card& card, const Look& from, const Look& to, float blend) {
    const float scale = Lerp(from.scale, to.scale, blend);
    if (card.layout) card.layout->preferredWidth = Lerp(from.width, to.width, blend);
    if (card.contentRoot) card.contentRoot->SetLocalScale({scale, scale, 1});
    if (card.titleLettra) card.titleLettra->style.size = Lerp(from.titleSize, to.titleSize, blend);
    if (card.subLettra) card.subLettra->style.size = Lerp(from.subSize, to.subSize, blend);
    ShowBorder(card, Lerp(from.border, to.border, blend), Lerp(from.outline, to.outline, blend));
}

void CardFocusController::Settle(const Card& card, bool isFocused) const {
    if (card.layout) {
        card.layout->preferredHeight = fixedHeight;
        card.layout->flexibleWidth = 0;
    }
    const Look look = LookFor(isFocused);
    Show(card, look, look, 1);
    ShowPicture(card, isFocused, 1);
}

// The card is taken by value: the routine outlives the call, and a reference into `cards` would
// dangle if the vector were reallocated between frames.
Routine CardFocusController::AnimateCard(Card card, bool isFocused) const {
    // Starting from the present look lets an interrupted animation turn back without a jump.
    const Look from = LookOf(card);
    const bool wasLarge = card.cardImage && card.cardImage->sprite == card.largeSprite;
    // A duration of 0 skips the loop, and with it the division, and settles at once.
    for (float t = 0; t < 1 && duration > 0;) {
        t += Time::RealDelta() / duration;
        // The last step may overshoot, for instance from 0.9 to 1.1, so the time is clamped before
        // easing.
        const float eased = easing.Evaluate(Clamp01(t));
        Show(card, from, LookFor(isFocused), eased);
        // The picture fades out, is exchanged halfway and fades in again.
        ShowPicture(card, eased < 0.5f ? wasLarge : isFocused, std::abs(1 - 2 * eased));
        co_await NextFrame();
    }
    // Sets the exact final values, and the fixed height that the blend leaves alone.
    Settle(card, isFocused);
    RebuildLayout(Owner());
}

}  // namespace busline
