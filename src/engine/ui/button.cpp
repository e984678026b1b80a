/*
 * Tracks the pointers on a control and turns them into a tint and a scale for drawing. The pointer
 * handlers count and note the time of a change, and `Level` works out the fade from that time
 * whenever it is asked, so nothing has to be updated per frame. Real time keeps the reaction going
 * while the game is paused.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"

namespace busline {
namespace {

constexpr float kReactionTime = 0.1f;

/// 0..1. It rises faster than it falls, so that the shortest tap shows.
float Level(bool isOn, float changedAt) {
    // Switched on, it starts at 0.5 and is full after 0.05 seconds.
    const float progress = (Time::RealNow() - changedAt) / kReactionTime;
    return isOn ? Clamp01(0.5f + progress) : 1 - SmoothStep(progress);
}

}  // namespace

bool Control::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Owner()); }

Color Control::ReactionTint() const {
    if (!interactable) return Grey(1, lockedAlpha);
    const float hover = GroupsAllowInteraction(Owner()) ? Level(IsHovered(), hoverChangedAt) : 0;
    // Press is blended over hover, so a full press shows `pressBrightness` alone. Halfway there on
    // a hovered control, the defaults give (1.12 + 0.86) / 2 = 0.99.
    return tint * Grey(Lerp(Lerp(1, hoverBrightness, hover), pressBrightness, Level(IsPressed(), pressChangedAt)));
}

float Control::ReactionScale() const {
    return interactable ? Lerp(1, pressScale, Level(IsPressed(), pressChangedAt)) : 1;
}

void Control::OnPointerEnter(const PointerEvent&) {
    // Only the first of several pointers starts the fade.
    if (hovers++ == 0) hoverChangedAt = Time::RealNow();
}

void Control::OnPointerExit(const PointerEvent&) {
    if (--hovers == 0) hoverChangedAt = Time::RealNow();
}

void Control::OnPointerDown(const PointerEvent&) {
    if (presses++ == 0) pressChangedAt = Time::RealNow();
}

void Control::OnPointerUp(const PointerEvent&) {
    if (presses == 1) pressChangedAt = Time::RealNow();
    // A release without a press leaves the count at 0 and the time untouched.
    presses = std::max(presses - 1, 0);
}

void Control::PlaySound() const { Audio::Play(sound); }

void Button::Click() {
    if (!IsInteractable()) return;
    // Before the event, so that a handler which changes `sound` does not affect this click.
    PlaySound();
    Clicked.Raise();
}

}  // namespace busline
