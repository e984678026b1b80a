/*
 * Runs coroutines as fibers that the scheduler resumes at set points of a frame. Awaiting a `Wait`
 * parks the innermost coroutine in its fiber's `next`; `Resume` tests the wait and `Step`
 * continues from there. An awaited `Task` shares its caller's fiber and passes control straight
 * back to the caller when it finishes. Stopping a fiber in the middle of a step only sets a flag,
 * and its frames are freed once that step returns.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace busline {
namespace detail {

struct Fiber {
    Routine root;
    std::coroutine_handle<> next;
    Wait wait;
    int64_t suspendedInFrame = 0;
    bool isStepping = false;
    bool isOver = false;

    /// The frames of a routine that is in the middle of a step are freed when that step ends.
    void End() {
        isOver = true;
        if (isStepping) return;
        wait = {};
        root = {};
    }

    bool IsDue(Wait::Point point) const {
        if (isOver || wait.point != point) return false;
        const bool oncePerFrame = point == Wait::Point::Routines || point == Wait::Point::Timers;
        // Without this a wait for the next frame could pass in the frame that began it. Physics
        // steps are exempt, so a routine may resume at several in one frame.
        if (oncePerFrame && suspendedInFrame == Time::Frame()) return false;
        return !wait.isOver || wait.isOver();
    }
};

void PromiseBase::Suspend(std::coroutine_handle<> step, Wait wait) const {
    fiber->next = step;
    fiber->wait = std::move(wait);
    fiber->suspendedInFrame = Time::Frame();
}

// After a routine stops itself, the no-op handle returns control to `Step`, which can then free
// the frames.
std::coroutine_handle<> PromiseBase::ContinueWith(std::coroutine_handle<> next) const noexcept {
    return fiber->isOver ? std::noop_coroutine() : next;
}

// An error with a caller to go to stays in the promise, and `Task::await_resume` rethrows it
// there. At the root, or in a stopped fiber, it surfaces inside `Guarded`.
std::coroutine_handle<> PromiseBase::Finish() const noexcept {
    if (caller && !fiber->isOver) return caller;
    fiber->isOver = true;
    if (error) Guarded([this] { std::rethrow_exception(error); });
    return std::noop_coroutine();
}

}  // namespace detail

namespace {

/// Sums of frame times fall a hair short of round numbers; without this a wait would take one frame too many.
constexpr double kTimeSlack = 1e-5;

}  // namespace

// The end is fixed when this is called, not when it is awaited. With an end of 1.0, a clock at
// 0.999995 already counts as there.
Wait Seconds(float seconds) {
    return {.isOver = [end = engineClock->gameTime + seconds] { return engineClock->gameTime + kTimeSlack >= end; }};
}

Wait RealSeconds(float seconds) {
    return {.isOver = [end = engineClock->realTime + seconds] { return engineClock->realTime + kTimeSlack >= end; }};
}

bool RoutineHandle::IsRunning() const {
    const auto running = fiber.lock();
    return running && !running->isOver;
}

void RoutineHandle::Stop() const {
    if (const auto running = fiber.lock()) running->End();
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
    // A copy of the pointer, not a reference into `fibers`: the first step runs before this
    // returns and may start routines that reallocate the vector.
    const auto fiber = fibers.emplace_back(std::make_shared<detail::Fiber>());
    routine.frame.promise().fiber = fiber.get();
    fiber->next = routine.frame;
    fiber->root = std::move(routine);

    std::erase_if(owned, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owned.push_back(RoutineHandle(fiber));
    Step(*fiber);
    return RoutineHandle(fiber);
}

void Scheduler::Resume(Wait::Point point) {
    // By index and up to the present count: a step may start further routines.
    for (size_t i = 0, count = fibers.size(); i < count; ++i) {
        detail::Fiber& fiber = *fibers[i];
        std::optional<bool> due;
        // Set during the test as well, so that a condition that stops its own routine is not
        // destroyed while it runs.
        fiber.isStepping = true;
        Guarded([&] { due = fiber.IsDue(point); });
        fiber.isStepping = false;

        // `due` is still empty when the condition threw, and that ends the routine.
        if (!due || fiber.isOver) {
            fiber.End();
        } else if (*due) {
            Step(fiber);
        }
    }
    std::erase_if(fibers, [](const auto& fiber) { return fiber->isOver; });
}

int Scheduler::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(fibers, [](const auto& fiber) { return !fiber->isOver; }));
}

void Scheduler::Step(detail::Fiber& fiber) {
    fiber.isStepping = true;
    fiber.next.resume();
    fiber.isStepping = false;
    if (fiber.isOver) fiber.End();
}

}  // namespace busline
