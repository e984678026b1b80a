#include "drive.h"

#include <sys/resource.h>

#include <stdexcept>

#include "bench.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "game/world/graphics_quality.h"
#include "game/world/weather/environment_mode.h"
#include "support/driver.h"

namespace busline::bench {

void MeasureDrive(const std::string& map, const std::function<art::Path()>& route, float seconds, SavedValues saved) {
    saved.try_emplace("GFX_QUALITY", 0);
    PlaySession play({.saved = ReturningPlayer(std::move(saved)), .scene = map, .drawsEveryFrame = true});
    Window& window = *Engine::Find<Window>();
    Quality::SetLevel(kGraphicsQuality.Get());

    // The loading screen's own frames are no part of the work.
    window.isDrawing = false;
    bool isBooted = false;
    Report("load-ms", Milliseconds([&] { isBooted = play.WaitForBoot(); }));
    if (!isBooted) throw std::runtime_error("the map did not boot");
    window.isDrawing = true;
    Report("first-frame-ms", Milliseconds([&] { play.Step(); }));
    play.waitsForBackground = false;
    if (SavedEnvironmentMode() == EnvironmentMode::Night) {
        Input::Push(input::KeyDown{Key::L});
        Input::Push(input::KeyUp{Key::L});
    }

    std::vector<double> frames;
    std::vector<double> triangles;
    std::vector<double> drawCalls;
    Driver driver(play);
    driver.runFrame = [&] {
        frames.push_back(Milliseconds([&] { play.Step(); }));
        triangles.push_back(window.Stats().triangles);
        drawCalls.push_back(window.Stats().drawCalls);
    };
    (void)driver.Follow(route(), seconds);
    if (frames.empty()) throw std::runtime_error("the bus did not start");

    Report("metres", driver.Progress());
    Report("median-ms", Percentile(frames, 50));
    Report("p99-ms", Percentile(frames, 99));
    Report("median-triangles", Percentile(triangles, 50));
    Report("most-triangles", Percentile(triangles, 100));
    Report("median-draw-calls", Percentile(drawCalls, 50));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Report("peak-memory-mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace busline::bench
