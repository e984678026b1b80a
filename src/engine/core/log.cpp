/*
 * Formats each line and hands it to the redirected sink or else to stderr, under one lock, so
 * lines from several threads never interleave.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace busline::Log {
namespace {

std::mutex writing;
Sink redirected;
std::atomic<Level> terminalLevel = Level::Warning;
std::atomic<bool> isEnabled = true;

// Indexed by `Level`, so in the enum's order.
constexpr const char* kLevelNames[] = {"info", "warning", "error"};

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (!isEnabled) return;
    const std::scoped_lock lock(writing);
    if (redirected) {
        // The terminal's level does not apply here. The lock is held during the call, so a sink
        // must not log.
        redirected(level, fmt::vformat(format, args));
    } else if (level >= terminalLevel) {
        std::fprintf(stderr, "%s: %s\n", kLevelNames[static_cast<int>(level)], fmt::vformat(format, args).c_str());
    }
}

void SetTerminalLevel(Level level) { terminalLevel = level; }

void Redirect(Sink sink) {
    const std::scoped_lock lock(writing);
    redirected = std::move(sink);
}

void SetEnabled(bool enabled) { isEnabled = enabled; }
bool IsEnabled() { return isEnabled; }

}  // namespace busline::Log
