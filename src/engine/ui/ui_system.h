#pragma once

#include "engine/core/engine.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace busline {

class Canvas;

/// Gives the interface its three turns of a frame: events, layout and drawing.
class UiSystem : public System {
public:
    UiSystem();

    std::vector<Ref<Canvas>> canvases;
    PointerRouter router;

private:
    void RouteInput();
    void LayOut();

    int64_t laidOutFrame = -1;
};

/// The object's component of that type, unless it is switched off.
template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Whether the child is drawn and touched along with its parent: a canvas inside another takes its own turn.
bool IsShownWithParent(const SceneObject& child);

}  // namespace busline
