#pragma once

#include "engine/ui/button.h"

namespace busline {

/// Whether a setter raises its control's event.
enum class Notify { Yes, No };

/// Of the toggles that name it, which share its root object, at most one is on.
class ToggleGroup : public Component {
public:
    bool allowsNone = false;  ///< A click may switch off the one that is on.
};

class Toggle : public Control {
public:
    Ref<ToggleGroup> group;
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
    Ref<SceneObject> page;  ///< What a tab opens; active while it is on.

    Event<bool> Changed;

    bool IsOn() const { return isOn; }
    void SetOn(bool on, Notify notify = Notify::Yes);

private:
    void OnCreate() override { Show(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Show();

    bool isOn = false;
};

}  // namespace busline
