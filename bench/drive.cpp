#include "drive.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "bench.h"
#include "engine/device/window.h"
#include "engine/input/input.h"
#include "engine/render/quality.h"
#include "game/world/weather/environment_mode.h"
#include "support/driver.h"
#include "support/screenshot.h"

namespace busline::bench {
namespace {

/// With BUSLINE_SHOTS=DIR in the environment, the drive is photographed now and then, so that two builds can be
/// compared at the same places.
constexpr int kFramesBetweenShots = 150;

void TakeShot(const std::string& map, size_t frame) {
    const char* folder = std::getenv("BUSLINE_SHOTS");
    if (!folder || frame % kFramesBetweenShots != 1) return;
    const std::string name = fmt::format("{}-{}-{}-{}.png", map, static_cast<int>(SavedEnvironmentMode()),
                                         Quality::Level(), frame / kFramesBetweenShots);
    SaveScreenshot(std::filesystem::path(folder) / name);
}

/// A line of /proc/self/status.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

void MeasureDrive(const std::string& map, const std::function<art::Path()>& route, float seconds, SavedValues saved) {
    saved.try_emplace("GFX_QUALITY", 0);
    PlaySession play({.saved = ReturningPlayer(std::move(saved)), .scene = map, .drawsEveryFrame = true});
    Window& window = *Engine::Find<Window>();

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
    std::vector<double> mainThread;
    std::vector<double> allThreads;
    std::vector<double> triangles;
    std::vector<double> drawCalls;
    Driver driver(play);
    driver.runFrame = [&] {
        const double mainBefore = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allBefore = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        frames.push_back(Milliseconds([&] { play.Step(); }));
        mainThread.push_back(ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore);
        allThreads.push_back(ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore);
        triangles.push_back(window.Stats().triangles);
        drawCalls.push_back(window.Stats().drawCalls);
        TakeShot(map, frames.size());
    };
    (void)driver.Follow(route(), seconds);
    if (frames.empty()) throw std::runtime_error("the bus did not start");

    Report("metres", driver.Progress());
    Report("median-ms", Percentile(frames, 50));
    Report("p99-ms", Percentile(frames, 99));
    Report("worst-ms", Percentile(frames, 100));
    Report("main-thread-median-cpu-ms", Percentile(mainThread, 50));
    Report("main-thread-worst-cpu-ms", Percentile(mainThread, 100));
    Report("all-threads-median-cpu-ms", Percentile(allThreads, 50));
    Report("median-triangles", Percentile(triangles, 50));
    Report("most-triangles", Percentile(triangles, 100));
    Report("median-draw-calls", Percentile(drawCalls, 50));

    Report("peak-memory-mb", Megabytes("VmHWM:"));
    Report("of-which-program-files-mb", Megabytes("RssFile:"));
}

}  // namespace busline::bench
