#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace busline {

class Collider;
class SceneObject;
struct Collision;

/// A piece of behaviour on a `SceneObject`. Override the callbacks that it needs; the others cost nothing.
/// Its constructor cannot reach `Owner()` yet: set-up belongs in `OnCreate`.
class Component : public Tracked {
public:
    SceneObject& Owner() const { return *owner; }

    /// The component's own switch. It runs only while its object is active too.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return isAwake; }

    /// Runs the routine's first step now. It stops when this component is disabled, deactivated or destroyed, and
    /// does not start on an inactive object.
    RoutineHandle Start(Routine routine);
    /// Stops the routine in `slot`, if any, and starts this one in its place.
    void Restart(RoutineHandle& slot, Routine routine);
    void StopAllRoutines();

    /// Timers count game time and run on, enabled or not, until the component is destroyed.
    RoutineHandle After(float seconds, std::function<void()> action);
    /// Fires at most once a frame.
    RoutineHandle Every(float interval, std::function<void()> action, float firstAfter);
    void CancelTimers();

private:
    friend class SceneObject;
    friend class World;
    friend class PhysicsWorld;

    /// Once, when the object is first active and everything built with it is in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first physics step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { Skip(Call::PhysicsStep); }
    virtual void OnFrame() { Skip(Call::Frame); }
    virtual void OnLateFrame() { Skip(Call::LateFrame); }
    /// Every frame while the debug-line overlay is on.
    virtual void OnDrawDebug() { Skip(Call::DrawDebug); }
    /// The object or an ancestor was moved, turned, scaled or given another parent. Note it; change nothing here.
    virtual void OnMoved() { Skip(Call::Moved); }

    /// Both sides hear of a contact: the collider's object, and its rigid body's object when that is another.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Whatever is destroyed in the same breath can still be reached.
    virtual void OnDestroy() {}

    /// The frequent callbacks. The first call of one that is not overridden takes the component off its list.
    enum class Call : uint8_t { PhysicsStep, Frame, LateFrame, DrawDebug, Moved };
    static constexpr uint8_t Bit(Call call) { return 1 << static_cast<int>(call); }
    void Skip(Call call) { skipped |= Bit(call); }
    bool Skips(Call call) const { return (skipped & Bit(call)) != 0; }

    SceneObject* owner = nullptr;
    uint64_t id = 0;
    uint8_t skipped = 0;
    uint8_t listed = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isAwake = false;
    bool isStarted = false;
    bool isDoomed = false;
    bool isDestroyed = false;
    std::vector<RoutineHandle> routines;
    std::vector<RoutineHandle> timers;
};

/// Takes effect at the end of the frame. An empty pointer is skipped, here and below.
void Destroy(Component* component);
void SetEnabled(Component* component, bool enabled);
/// Switches the component's whole object.
void SetActive(Component* component, bool active);

}  // namespace busline
