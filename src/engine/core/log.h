#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The log. Any thread may write to it.
namespace busline::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// The least level that reaches the terminal; `Warning` unless set.
void SetTerminalLevel(Level level);

using Sink = std::function<void(Level, std::string_view)>;
/// Sends every line to `sink` in place of the terminal. An empty sink gives the terminal back.
void Redirect(Sink sink);

/// Switches the whole log off or on, until the engine ends.
void SetEnabled(bool enabled);
bool IsEnabled();

}  // namespace busline::Log

namespace busline {

/// Runs a piece of game code so that its failure is logged and ends nothing else.
template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("[Engine] Unhandled exception: {}", error.what());
    }
}

}  // namespace busline
