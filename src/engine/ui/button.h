#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace busline {

/// Something that the player works. It needs a touch target on or under its object.
///
/// Its reaction to hover, press and lock is only drawn: the object's scale and colours stay the game's to animate.
class Control : public UiComponent, public PointerHandler {
public:
    bool interactable = true;
    Color tint = kWhite;  ///< Over everything on and under it, while it is interactable.
    float hoverBrightness = 1.12f;
    float pressBrightness = 0.86f;
    float pressScale = 0.96f;
    float lockedAlpha = 0.45f;  ///< While `interactable` is off.
    ClipPtr sound;              ///< Played when it is worked.

    /// Enabled, interactable, and not locked by a group.
    bool IsInteractable() const;
    bool IsHovered() const { return hovers > 0; }
    bool IsPressed() const { return presses > 0; }

    /// How it is drawn just now.
    Color ReactionTint() const;
    float ReactionScale() const;

protected:
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void PlaySound() const;

private:
    int hovers = 0;
    int presses = 0;
    float hoverChangedAt = -1;
    float pressChangedAt = -1;
};

class Button : public Control {
public:
    Event<> Clicked;

    /// As if the player had clicked it: nothing happens unless it is interactable.
    void Click();

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace busline
