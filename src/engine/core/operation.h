#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace busline {

/// Work that ends in a later frame: a load, a download, a request. Copies share one state. Main thread only.
///
/// Poll it, `co_await` it or give it a handler. Dropping it does not cancel the work.
template <class T = std::monostate>
class Operation {
public:
    bool IsDone() const { return state->isDone; }
    bool Succeeded() const { return state->succeeded; }
    /// 0..1.
    float Progress() const { return state->progress; }
    /// A default `T` unless it succeeded.
    T& Result() const { return state->result; }
    const std::string& Error() const { return state->error; }

    /// Calls `handler` at the end, or now when that has passed, unless `owner` is gone by then.
    void WhenDone(const Tracked* owner, std::function<void(const Operation&)> handler) const {
        if (IsDone()) return handler(*this);
        state->Done.Add(owner, std::move(handler));
    }

    Wait operator co_await() const {
        return Until([state = state] { return state->isDone; });
    }

    /// For whoever does the work. Only the first `Succeed` or `Fail` counts.
    void SetProgress(float fraction) const { state->progress = fraction; }

    void Succeed(T result = {}) const {
        if (IsDone()) return;
        state->result = std::move(result);
        state->succeeded = true;
        Finish();
    }

    void Fail(std::string error) const {
        if (IsDone()) return;
        state->error = std::move(error);
        Finish();
    }

private:
    struct State {
        bool isDone = false;
        bool succeeded = false;
        float progress = 0;
        T result{};
        std::string error;
        Event<const Operation&> Done;
    };

    void Finish() const {
        const Operation keptAlive = *this;
        state->isDone = true;
        state->progress = 1;
        std::exchange(state->Done, {}).Raise(keptAlive);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace busline
