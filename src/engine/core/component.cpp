/*
 * Switches components on and off and hands their routines and timers to the current world's
 * scheduler. A timer is itself a routine; what sets it apart is that its handle goes into `timers`
 * and not `routines`, so either list can be stopped without the other.
 */
#include "engine/core/component.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace busline {
namespace {

// The subtraction is done in double and only the small difference becomes a float, which keeps
// timers exact late in a long run. Setting `point` has the wait resumed at the frame's Timers
// stage, ahead of tweens and ordinary routines.
Wait TimerAt(double gameTime) {
    Wait wait = Seconds(static_cast<float>(gameTime - engineClock->gameTime));
    wait.point = Wait::Point::Timers;
    return wait;
}

Routine FireOnce(float delay, std::function<void()> action) {
    co_await TimerAt(engineClock->gameTime + delay);
    action();
}

Routine FireRepeatedly(float delay, float interval, std::function<void()> action) {
    // Counting from the last due time keeps lateness from adding up: with an interval of 0.5, a
    // timer due at 1.0 that fires at 1.02 is next due at 1.5. If that moment has passed already,
    // the missed rounds are dropped and the next is due now.
    for (double due = engineClock->gameTime + delay;; due = std::max(due + interval, engineClock->gameTime)) {
        co_await TimerAt(due);
        Guarded(action);
    }
}

void StopAll(std::vector<RoutineHandle>& handles) {
    // The list is emptied before the first stop, so whatever a stop sets off can add handles
    // without upsetting this loop.
    for (const RoutineHandle& handle : std::exchange(handles, {})) handle.Stop();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    World::Current().Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!owner->IsRunning()) {
        if (!owner->IsDoomed()) Log::Warning("[Engine] A routine cannot start on '{}': it is inactive.", owner->Name());
        return {};
    }
    return World::Current().scheduler.Start(std::move(routine), routines);
}

void Component::Restart(RoutineHandle& slot, Routine routine) {
    slot.Stop();
    slot = Start(std::move(routine));
}

void Component::StopAllRoutines() { StopAll(routines); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return World::Current().scheduler.Start(FireOnce(seconds, std::move(action)), timers);
}

RoutineHandle Component::Every(float interval, std::function<void()> action, float firstAfter) {
    return World::Current().scheduler.Start(FireRepeatedly(firstAfter, interval, std::move(action)), timers);
}

void Component::CancelTimers() { StopAll(timers); }

void Destroy(Component* component) {
    if (component) World::Current().Doom(*component);
}

void SetEnabled(Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

void SetActive(Component* component, bool active) {
    if (component) component->Owner().SetActive(active);
}

}  // namespace busline
