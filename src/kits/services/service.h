#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace busline {

/// A local stand-in for an outside service. It sends nothing and keeps a record of what it was asked.
class Service : public System {
public:
    Service() { During(Phase::Deliveries, &Service::Deliver); }

    /// Oldest first: "initialize KEY", "activate".
    const std::vector<std::string>& Calls() const { return calls; }
    int CountOf(std::string_view call) const { return static_cast<int>(std::ranges::count(calls, call)); }

protected:
    void Record(std::string call) { calls.push_back(std::move(call)); }
    /// Like a real service it answers later: on the main thread, next frame, unless `owner` is gone by then.
    void Later(const Tracked* owner, std::function<void()> answer) { answers.Add(owner, std::move(answer)); }

private:
    void Deliver() { std::exchange(answers, {}).Raise(); }

    std::vector<std::string> calls;
    Event<> answers;
};

}  // namespace busline
