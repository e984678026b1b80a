#pragma once

#include "engine/core/event.h"
#include "engine/core/scene_object.h"

namespace busline {

struct PointerEvent {
    int id = 0;
    Vec2 position{0};  ///< Pixels from the bottom left.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// A second base for a component that answers to fingers and the mouse. A press goes to the handlers of the topmost
/// touch target under it, or of its nearest ancestor that has any, and stays with them until it is released.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the same target, after `OnPointerUp`.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Whether a touch target lies under that pixel.
bool IsOverUi(Vec2 pixel);

}  // namespace busline
