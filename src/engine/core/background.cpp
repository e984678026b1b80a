/*
 * Carries work from other threads back to the main thread through one mutex-guarded inbox, which
 * the mailboxes share with the `Workers` system. `Launch` gives each job a thread that runs the
 * work and then posts a closing step. `Deliver` runs that step in the Deliveries phase, where the
 * job is erased and its `done` called.
 */
#include "engine/core/background.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/engine.h"

namespace busline {

struct detail::Inbox {
    std::mutex mutex;
    std::condition_variable errandEnded;
    std::vector<std::function<void()>> posted;
    int errands = 0;
    bool isOpen = true;
};

namespace {

class Workers final : public System {
public:
    struct Job {
        std::function<void(std::optional<std::string>)> done;
        std::jthread thread{};
    };

    Workers() { During(Phase::Deliveries, &Workers::Deliver); }

    ~Workers() override {
        // All threads are asked to stop before `clear` joins the first, so they wind down side by
        // side. What they posted is then dropped unrun, as its iterators into `jobs` are dead.
        for (Job& job : jobs) job.thread.request_stop();
        jobs.clear();
        TakePosted(false);
    }

    std::shared_ptr<detail::Inbox> inbox = std::make_shared<detail::Inbox>();
    std::list<Job> jobs;

private:
    void Deliver() {
        for (const auto& work : TakePosted(true)) Guarded(work);
    }

    std::vector<std::function<void()>> TakePosted(bool stayOpen) const {
        const std::scoped_lock lock(inbox->mutex);
        inbox->isOpen = stayOpen;
        // Taking the work out under the lock and running it afterwards lets a piece of work post
        // again without a deadlock; that post waits for the next delivery.
        return std::exchange(inbox->posted, {});
    }
};

}  // namespace

Mailbox::Mailbox() : inbox(Engine::Get<Workers>().inbox) {
    const auto count = [inbox = inbox](int change) {
        const std::scoped_lock lock(inbox->mutex);
        inbox->errands += change;
        inbox->errandEnded.notify_all();
    };
    count(+1);
    // A `shared_ptr` calls its deleter even for a null pointer, so the last copy of the mailbox to
    // go counts the errand down.
    errand = std::shared_ptr<void>(nullptr, [count](void*) { count(-1); });
}

void Mailbox::Post(std::function<void()> work) const {
    const std::scoped_lock lock(inbox->mutex);
    if (inbox->isOpen) inbox->posted.push_back(std::move(work));
}

void Background::Launch(std::function<void(std::stop_token)> work,
                        std::function<void(std::optional<std::string>)> done) {
    auto& jobs = Engine::Get<Workers>().jobs;
    const auto job = jobs.insert(jobs.end(), {std::move(done)});
    job->thread = std::jthread([&jobs, job, work = std::move(work), mailbox = Mailbox()](std::stop_token stop) {
        std::optional<std::string> error;
        try {
            work(std::move(stop));
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        mailbox.Post([&jobs, job, error] {
            // `done` is moved out first because erasing the job destroys it. The erase also joins
            // the thread, which has nothing left to do but end.
            const auto finish = std::move(job->done);
            jobs.erase(job);
            finish(error);
        });
    });
}

bool Background::WaitUntilIdle(std::chrono::milliseconds timeout) {
    detail::Inbox& inbox = *Engine::Get<Workers>().inbox;
    std::unique_lock lock(inbox.mutex);
    // For launched work, zero means that the closing step is posted, not that `done` has run.
    return inbox.errandEnded.wait_for(lock, timeout, [&] { return inbox.errands == 0; });
}

}  // namespace busline
