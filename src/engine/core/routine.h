#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace busline {

/// What a suspended routine waits for. Make one with the functions below and `co_await` it.
struct Wait {
    /// The points of a frame at which routines resume.
    enum class Point { PhysicsStep, Timers, Routines, EndOfFrame };

    Point point = Point::Routines;
    std::function<bool()> isOver{};  ///< Empty: the next time that point comes.
    bool mayPassAtOnce = false;

    bool await_ready() const { return mayPassAtOnce && isOver(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> step) {
        step.promise().Suspend(step, std::move(*this));
    }
};

inline Wait NextFrame() { return {}; }
inline Wait NextPhysicsStep() { return {Wait::Point::PhysicsStep}; }
inline Wait EndOfFrame() { return {Wait::Point::EndOfFrame}; }
/// Game time, which stands still in a pause. At least one frame passes.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once and then every frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Point::Routines, std::move(condition), true}; }

namespace detail {

/// A started routine together with the routines that it is waiting inside.
struct Fiber;

struct PromiseBase {
    struct Return {
        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}

        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> step) const noexcept {
            return step.promise().Finish();
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    void Suspend(std::coroutine_handle<> step, Wait wait) const;
    /// `next`, unless the fiber has been stopped meanwhile.
    std::coroutine_handle<> ContinueWith(std::coroutine_handle<> next) const noexcept;
    std::coroutine_handle<> Finish() const noexcept;

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;
};

template <class T>
struct PromiseOf : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct PromiseOf<void> : PromiseBase {
    void return_void() const {}
    void Take() const {}
};

}  // namespace detail

/// A sequence that spans frames and gives a `T`. It does nothing until a component starts it or another routine
/// awaits it; an awaited one stops with its caller and hands its exception to it.
///
/// Take parameters by value, and never make a capturing lambda a routine: both would dangle after the first wait.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseOf<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}

    Task& operator=(Task&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }

    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame.promise().fiber = caller.promise().fiber;
        frame.promise().caller = caller;
        return frame.promise().ContinueWith(frame);
    }

    T await_resume() {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        return frame.promise().Take();
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

using Routine = Task<void>;

/// A started routine or timer. Dropping the handle leaves it running; `co_await` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Safe on an empty or finished handle. A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Scheduler;

    explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber(std::move(fiber)) {}

    std::weak_ptr<detail::Fiber> fiber;
};

}  // namespace busline
