#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace busline {

class KeyBinding;

/// Turns the frame's touches, mouse and bound keys into the events of `PointerHandler`s.
class PointerRouter {
public:
    void Route();
    void Add(KeyBinding& binding);

private:
    using Handlers = std::vector<Ref<Component>>;

    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> receiver;
        Handlers pressed;  ///< Those that heard it come down, and are owed its going up.
        Handlers hovered;
        bool mayClick = false;
    };

    struct BoundKey {
        Ref<KeyBinding> binding;
        Pointer finger;
        bool isDown = false;
    };

    void RouteTouch(const Touch& touch);
    void RouteMouse();
    static void RouteKey(BoundKey& key);

    static void Hover(Pointer& pointer, SceneObject* target);
    static void Press(Pointer& pointer, SceneObject* receiver);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool isClick);

    std::map<int, Pointer> pointers;
    std::vector<std::unique_ptr<BoundKey>> keys;
    int lastKeyId = input::kMouseId;
};

}  // namespace busline
