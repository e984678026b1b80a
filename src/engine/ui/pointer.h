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
/// A handler that is hidden or locked in the middle of a press gets its `OnPointerUp` then.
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

    /// Otherwise a scroll view around it takes over a press that travels, and there is no click.
    virtual bool KeepsDrags() const { return false; }
};

/// Raises its object's pointer events for whoever listens.
class PointerEvents : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> Entered;
    Event<const PointerEvent&> Exited;
    Event<const PointerEvent&> Pressed;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> Released;
    Event<const PointerEvent&> Clicked;

private:
    void OnPointerEnter(const PointerEvent& event) override { Entered.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { Pressed.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { Released.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }
};

/// The enabled ones.
std::vector<Ref<Component>> PointerHandlersOn(const SceneObject& object);

/// The topmost touch target under that pixel, if any.
SceneObject* TouchTargetAt(Vec2 pixel);
/// The object whose handlers would hear a press on that pixel, if any.
SceneObject* PressReceiverAt(Vec2 pixel);

/// Whether a touch target lies under that pixel.
bool IsOverUi(Vec2 pixel);

}  // namespace busline
