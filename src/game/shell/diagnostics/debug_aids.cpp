#include "game/shell/diagnostics/debug_aids.h"

#include <execinfo.h>
#include <malloc.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace busline {

namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr size_t kBytesPerMegabyte = 1 << 20;

size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// One "program(+offset)" a line, which addr2line turns into a file and a line.
std::string CallStack() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string stack;
    for (int i = 0; names && i < count; ++i) stack += fmt::format("  at {}\n", names.get()[i]);
    return stack;
}

}  // namespace

void DebugStats::OnFrame() {
    if (!statsText) return;
    deltaTime = Lerp(deltaTime, Time::RealDelta(), kFrameTimeSmoothing);
    // The average settles a rounding error short of a steady frame time, which must not show as one frame more.
    constexpr float kRoundingError = 0.001f;
    const int framesPerSecond = deltaTime > 0 ? CeilToInt(1 / deltaTime - kRoundingError) : 0;
    statsText->text = fmt::format("FPS: {}\nMemory: {} MB\nActive Objects: {}", framesPerSecond,
                                  HeapInUse() / kBytesPerMegabyte, AllObjects().size());
}

void ActiveStateLogger::OnEnable() {
    Log::Info("[ActiveStateLogger] ENABLED: {}  (frame {})", Owner().Name(), Time::Frame());
}

void ActiveStateLogger::OnDisable() {
    Log::Info("[ActiveStateLogger] DISABLED: {}  (frame {})\n{}", Owner().Name(), Time::Frame(), CallStack());
}

}  // namespace busline
