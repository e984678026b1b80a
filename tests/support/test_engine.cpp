/*
 * Runs an engine on a temporary folder and turns unhandled exceptions found in its log into test
 * failures.
 */
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace busline {

TestEngine::TestEngine(uint64_t seed) : seed(seed) { Restart(); }

TestEngine::~TestEngine() {
    // Quitting first lets errors logged during shutdown count too.
    Quit();
    ExpectNoUnhandledException(log);
}

void ExpectNoUnhandledException(const CapturedLog& log) {
    for (const std::string& line : log.Problems(Log::Level::Error)) {
        EXPECT_FALSE(Contains(line, "Unhandled exception")) << line;
    }
}

void TestEngine::Restart() {
    Quit();
    engine.emplace(Engine::Options{.dataFolder = folder.Path(), .seed = seed});
}

}  // namespace busline
