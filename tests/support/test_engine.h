#pragma once

#include <optional>

#include "engine/core/core.h"
#include "engine/core/engine.h"
#include "engine/core/temp_folder.h"
#include "support/captured_log.h"
#include "support/hand_clock.h"

namespace busline {

/// A headless engine on a throw-away data folder. An exception that escapes a callback fails the test.
class TestEngine : public HandClock {
public:
    explicit TestEngine(uint64_t seed = 1);
    ~TestEngine();

    CapturedLog log;
    TempFolder folder;

    /// A new object with that component, whose fields `setUp` fills in ahead of its `OnCreate`.
    template <class T>
    T& Spawn(const std::function<void(T&)>& setUp = [](T&) {}) {
        return CreateObject("Object").Add<T>(setUp);
    }

    void Quit() { engine.reset(); }
    /// Quits, if need be, and starts again on the same data folder.
    void Restart();

private:
    uint64_t seed;
    std::optional<Engine> engine;
};

void ExpectNoUnhandledException(const CapturedLog& log);

}  // namespace busline
