#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/pointer.h"

namespace busline {

/// A named value that an on-screen control feeds. It counts only while it is tracked.
class VirtualAxis : public Tracked {
public:
    explicit VirtualAxis(std::string name) : name(std::move(name)) {}

    std::string name;
    float value = 0;

    void StartTracking();
    void StopTracking();
};

/// Lets anything read the on-screen controls by name.
class TouchAxes : public System {
public:
    TouchAxes() { During(Phase::Tweens, &TouchAxes::Update); }

    static TouchAxes& Get() { return Engine::Get<TouchAxes>(); }

    /// Once a frame, for the controls to feed their axes.
    Event<> Updated;

    /// Of several axes with that name, the one that is furthest from rest.
    float GetAxis(std::string_view name) const;

private:
    friend class VirtualAxis;

    void Update() { Updated.Raise(); }

    std::vector<Ref<VirtualAxis>> tracked;
};

/// Forwards a press on its object, and keeps the drag that follows from any scroll view around it.
class DragListener : public PointerEvents {
    bool KeepsDrags() const override { return true; }
};

}  // namespace busline
