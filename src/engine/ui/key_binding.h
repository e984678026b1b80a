#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace busline {

/// Holds a finger on its object's control for as long as one of the keys is held, with the same down, up and click.
/// Where a finger would not get through (the control is locked, hidden or covered) the key does nothing, and a held
/// one is let go without a click. Keys rest while a text field has the keyboard.
///
///     pedal.Add<KeyBinding>().keys = {Key::W, Key::Up};
class KeyBinding : public UiComponent {
public:
    std::vector<Key> keys;
    Vec2 pressPoint{0.5f, 0.5f};  ///< Where the finger lands, as a fraction of the rectangle.

    Vec2 PressPixel() const;
    /// Whether a finger would get through now.
    bool IsReachable() const;
    bool IsKeyHeld() const;

private:
    void OnCreate() override;
};

}  // namespace busline
