#include "bench.h"
#include "support/play_session.h"

namespace busline::bench {
namespace {

constexpr float kLongestBoot = 60;

/// Measures the work alone: the fixed pauses of the loading screens pass as fast as frames can run.
void StartUp(float /*seconds*/) {
    std::optional<PlaySession> play;
    Report("first-frame-ms", Milliseconds([&] {
               play.emplace(PlayOptions{.saved = ReturningPlayer(), .drawsEveryFrame = true});
               play->Step();
           }));

    play.emplace(PlayOptions{.saved = ReturningPlayer(), .scene = kCityMap});
    Report("city-boot-ms", Milliseconds([&] {
               if (!play->WaitForBoot()) throw std::runtime_error("the city did not boot");
           }));
}

/// How long the loading screen stands still while the city is made, set up and rehearsed behind it.
void WatchLoadingScreen(float /*seconds*/) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap, .drawsEveryFrame = true});
    play.Step();
    play.waitsForBackground = false;
    std::vector<double> frames;
    std::vector<double> mainThread;
    while (!play.WaitForBoot(0)) {
        if (Time::RealNow() > kLongestBoot) throw std::runtime_error("the city did not boot");
        const double before = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        frames.push_back(Milliseconds([&] { play.Step(); }));
        mainThread.push_back(ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - before);
    }
    Report("median-ms", Percentile(frames, 50));
    Report("worst-ms", Percentile(frames, 100));
    Report("main-thread-worst-cpu-ms", Percentile(mainThread, 100));
}

const Scenario kStartUp{"startup", StartUp};
const Scenario kLoadingScreen{"loading-screen", WatchLoadingScreen};

}  // namespace
}  // namespace busline::bench
