/*
 * Keeps one `Pointer` for each finger, the mouse and each bound key, and drives them all through
 * the same four steps: `Hover`, `Press`, `Drag` and `Release`. `Route` runs once a frame and takes
 * touches first, then the mouse's hover and wheel, then keys. Handlers may change the scene while
 * they run, so state is updated before events go out and objects used afterwards are held by
 * `Ref`.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"

namespace busline {
namespace {

using Callback = void (PointerHandler::*)(const PointerEvent&);

// The event is taken by value, so the handlers see the same one even if the pointer changes
// meanwhile. A component that is gone casts to null and is skipped.
void Send(const std::vector<Ref<Component>>& handlers, Callback callback, PointerEvent event) {
    for (const Ref<Component>& component : handlers) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        if (handler) Guarded([&] { (handler->*callback)(event); });
    }
}

std::vector<Ref<Component>> Without(std::vector<Ref<Component>> handlers, const std::vector<Ref<Component>>& others) {
    std::erase_if(handlers, [&](const Ref<Component>& handler) {
        return std::ranges::find(others, handler.Get(), &Ref<Component>::Get) != others.end();
    });
    return handlers;
}

// Also false without a receiver, so a touch that pressed nothing goes to `Release` each frame,
// which then has nobody to tell.
bool CanStayPressed(const SceneObject* receiver) {
    if (!receiver || !receiver->IsActive() || !GroupsAllowInteraction(*receiver)) return false;
    const Canvas* canvas = receiver->GetInParents<Canvas>();
    return canvas && canvas->IsEnabled();
}

bool KeepsDrags(const Ref<Component>& component) {
    const auto* handler = dynamic_cast<const PointerHandler*>(component.Get());
    return handler && handler->KeepsDrags();
}

/// The nearest one on or above the object that passes the test.
ScrollView* ScrollViewAround(const SceneObject* object, const auto& isWanted) {
    for (; object; object = object->Parent()) {
        auto* view = EnabledOn<ScrollView>(*object);
        if (view && isWanted(*view) && GroupsAllowInteraction(*object)) return view;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::Add(KeyBinding& binding) {
    // Ids count down from the mouse's, so a key shares its id with neither the mouse nor another
    // key. Each key has its own allocation because a handler may add a binding while `RouteKey`
    // still holds a reference, and the growing vector would move its elements.
    keys.push_back(std::make_unique<BoundKey>(BoundKey{.binding = binding, .finger = {.event = {.id = --lastKeyId}}}));
}

void PointerRouter::Route() {
    for (const Touch& touch : Input::Touches()) RouteTouch(touch);
    RouteMouse();
    // By index, since a handler may make new bindings.
    for (size_t i = 0; i < keys.size(); ++i) RouteKey(*keys[i]);
    // `RouteKey` has just released any key whose binding is gone, so its handlers have had their
    // `OnPointerUp` before it is erased.
    std::erase_if(keys, [](const auto& key) { return !key->binding && !key->isDown; });
}

void PointerRouter::RouteTouch(const Touch& touch) {
    Pointer& pointer = pointers[touch.id];
    // A touch does not carry its press position, so the stored one is kept until `Press` sets a
    // new one.
    pointer.event = {touch.id, touch.position, touch.delta, pointer.event.pressPosition};
    if (touch.phase != Touch::Phase::Stationary) Hover(pointer, TouchTargetAt(touch.position));

    if (touch.phase == Touch::Phase::Began) {
        SceneObject* receiver = PressReceiverAt(touch.position);
        // A press on anything but the focused field, even on nothing, ends its editing before the
        // new press is sent.
        if (TextField* field = TextField::Current(); field && receiver != &field->Owner()) field->Unfocus();
        Press(pointer, receiver);
    } else if (!CanStayPressed(pointer.receiver)) {
        // This clears `mayClick`, so a press cut short cannot turn into a click when the finger
        // lifts later.
        Release(pointer, false);
    } else if (touch.delta != Vec2{0}) {
        Drag(pointer);
    }

    if (touch.phase != Touch::Phase::Ended) return;
    // The receiver is compared before the call, since `Release` clears it. An ended touch has
    // passed the steps above first, so its last movement is still dragged.
    Release(pointer, pointer.mayClick && PressReceiverAt(touch.position) == pointer.receiver);
    // The mouse goes on hovering with no button down and keeps its entry. A lifted finger leaves
    // everything it hovered and is forgotten.
    if (touch.id == input::kMouseId) return;
    Hover(pointer, nullptr);
    pointers.erase(touch.id);
}

void PointerRouter::RouteMouse() {
    Pointer& mouse = pointers[input::kMouseId];
    mouse.event.id = input::kMouseId;
    mouse.event.position = Input::MousePosition();
    const Ref<SceneObject> target = mouse.event.position.x < 0 ? nullptr : TouchTargetAt(mouse.event.position);
    Hover(mouse, target);
    if (Input::ScrollNotches() == 0) return;
    // Views whose content fits are passed over, so the wheel reaches a larger view around them. A
    // view that is merely at its end still takes the notch.
    ScrollView* view = ScrollViewAround(target, [](const ScrollView& each) { return each.MaxOffset() != Vec2{0}; });
    if (view) view->ScrollByWheel(Input::ScrollNotches());
}

void PointerRouter::RouteKey(BoundKey& key) {
    const bool isHeld = key.binding && key.binding->IsKeyHeld();
    if (!isHeld && !key.isDown) return;
    const bool isReachable = key.binding && key.binding->IsReachable();
    // A key is down only while it is both held and reachable. Letting go of a reachable key
    // clicks; one that becomes unreachable while held is released without a click.
    const bool wasDown = std::exchange(key.isDown, isHeld && isReachable);
    if (key.isDown == wasDown) return;

    if (key.isDown) {
        key.finger.event.position = key.binding->PressPixel();
        Hover(key.finger, TouchTargetAt(key.finger.event.position));
        Press(key.finger, PressReceiverAt(key.finger.event.position));
    } else {
        Release(key.finger, isReachable);
        Hover(key.finger, nullptr);
    }
}

// The handlers of all ancestors count as hovered too, so moving from a parent onto its child sends
// the parent no exit. Only the differences between the old and new lists are sent, exits first.
void PointerRouter::Hover(Pointer& pointer, SceneObject* target) {
    Handlers under;
    for (const SceneObject* object = target; object; object = object->Parent()) {
        std::ranges::copy(PointerHandlersOn(*object), std::back_inserter(under));
    }
    const Handlers before = std::exchange(pointer.hovered, under);
    Send(Without(before, under), &PointerHandler::OnPointerExit, pointer.event);
    Send(Without(under, before), &PointerHandler::OnPointerEnter, pointer.event);
}

void PointerRouter::Press(Pointer& pointer, SceneObject* receiver) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.receiver = receiver;
    pointer.pressed = receiver ? PointerHandlersOn(*receiver) : Handlers{};
    pointer.mayClick = receiver != nullptr;
    Send(pointer.pressed, &PointerHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
    const Vec2 travel = pointer.event.position - pointer.event.pressPosition;
    // A `ScrollView` keeps drags itself, so once it has taken over a press no outer view can take
    // it away.
    if (std::ranges::none_of(pointer.pressed, KeepsDrags)) {
        const Ref<ScrollView> view =
            ScrollViewAround(pointer.receiver, [travel](const ScrollView& each) { return each.WantsDrag(travel); });
        if (view) Release(pointer, false);
        // Checked again because the handlers that `Release` calls may have destroyed the view.
        // `Press` restarts the travel from the present position.
        if (view) Press(pointer, &view->Owner());
    }
    Send(pointer.pressed, &PointerHandler::OnDrag, pointer.event);
}

void PointerRouter::Release(Pointer& pointer, bool isClick) {
    // The list is moved out first, so a second release finds it empty and nobody hears
    // `OnPointerUp` twice.
    const Handlers pressed = std::exchange(pointer.pressed, {});
    pointer.receiver = nullptr;
    pointer.mayClick = false;
    Send(pressed, &PointerHandler::OnPointerUp, pointer.event);
    if (isClick) Send(pressed, &PointerHandler::OnPointerClick, pointer.event);
}

}  // namespace busline
