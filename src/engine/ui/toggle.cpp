/*
 * Switches a toggle and what it shows, and turns off the others of its group before raising its
 * own event.
 */
#include "engine/ui/toggle.h"

namespace busline {

void Toggle::SetOn(bool on, Notify notify) {
    if (isOn == on) return;
    isOn = on;
    Show();
    if (on && group) {
        for (Toggle* other : group->Owner().Root().GetAllInChildren<Toggle>(Inactive::Include)) {
            // Switching off skips this search, so the calls do not go round in circles.
            if (other != this && other->group == group) other->SetOn(false, notify);
        }
    }
    if (notify == Notify::Yes) Changed.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // A click on the lit toggle would leave its group with none.
    if (!IsInteractable() || (isOn && group && !group->allowsNone)) return;
    PlaySound();
    SetOn(!isOn);
}

void Toggle::Show() {
    SetActive(shownWhenOn, isOn);
    SetActive(shownWhenOff, !isOn);
    SetActive(page, isOn);
}

}  // namespace busline
