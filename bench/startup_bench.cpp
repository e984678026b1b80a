#include "bench.h"
#include "support/play_session.h"

namespace busline::bench {
namespace {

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

const Scenario kStartUp{"startup", StartUp};

}  // namespace
}  // namespace busline::bench
