#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "engine/core/operation.h"

namespace busline {

namespace detail {
struct Inbox;
}

/// Lets another thread hand work to the main thread, which runs it at the start of its next frame.
/// Make one on the main thread for each errand, which is outstanding until the last copy is gone.
/// What is posted after the engine has ended is dropped.
class Mailbox {
public:
    Mailbox();

    void Post(std::function<void()> work) const;

private:
    std::shared_ptr<detail::Inbox> inbox;
    std::shared_ptr<void> errand;
};

namespace Background {

/// Runs `work` on a thread of its own and then `done`, with the text of its exception if any, on the main thread.
/// Quitting requests a stop and waits for the thread.
void Launch(std::function<void(std::stop_token)> work, std::function<void(std::optional<std::string>)> done);

/// Runs `work`, which must not touch scenes or statics, off the main thread. An exception fails the operation.
template <class Work, class T = std::invoke_result_t<Work, std::stop_token>>
Operation<T> Run(Work work) {
    const Operation<T> operation;
    const auto result = std::make_shared<T>();
    Launch([work = std::move(work), result](std::stop_token stop) mutable { *result = work(std::move(stop)); },
           [operation, result](std::optional<std::string> error) {
               error ? operation.Fail(std::move(*error)) : operation.Succeed(std::move(*result));
           });
    return operation;
}

/// Blocks until no errand is outstanding; false at the time-out. It lets a clock that is stepped by hand keep pace
/// with the disk and the network.
bool WaitUntilIdle(std::chrono::milliseconds timeout);

}  // namespace Background
}  // namespace busline
