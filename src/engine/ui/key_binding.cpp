#include "engine/ui/key_binding.h"

#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"

namespace busline {

void KeyBinding::OnCreate() { Engine::Get<UiSystem>().router.Add(*this); }

Vec2 KeyBinding::PressPixel() const {
    // Of the bounds, so that the point stays put on a control that turns.
    const Rect rect = Transform().ScreenRect();
    return rect.min + rect.Size() * pressPoint;
}

bool KeyBinding::IsKeyHeld() const { return std::ranges::any_of(keys, Input::IsHeld); }

bool KeyBinding::IsReachable() const {
    if (!IsActiveAndEnabled() || TextField::Current()) return false;
    const SceneObject* receiver = PressReceiverAt(PressPixel());
    if (!receiver || !receiver->IsUnder(Owner())) return false;
    const Control* control = EnabledOn<Control>(*receiver);
    return !control || control->interactable;
}

}  // namespace busline
