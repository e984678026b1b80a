/*
 * Takes over the log for the object's lifetime and keeps each line with its level. One mutex
 * guards the list, in the callback as in the readers.
 */
#include "support/captured_log.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/strings.h"

namespace busline {

CapturedLog::CapturedLog() {
    // The environment is read once, here, so setting BUSLINE_LOG later changes nothing for this
    // object.
    Log::Redirect([this, echoes = std::getenv("BUSLINE_LOG") != nullptr](Log::Level level, std::string_view text) {
        if (echoes) fmt::print(stderr, "{}\n", text);
        const std::scoped_lock lock(mutex);
        lines.push_back({level, std::string(text)});
    });
}

// The callback holds `this`, so it has to go before the members do.
CapturedLog::~CapturedLog() { Log::Redirect({}); }

int CapturedLog::Count(std::string_view part) const {
    const std::scoped_lock lock(mutex);
    // Counts lines, not occurrences: a line that has the part twice counts once.
    return static_cast<int>(std::ranges::count_if(lines, [&](const Line& line) { return Contains(line.text, part); }));
}

std::vector<std::string> CapturedLog::Problems(Log::Level least) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> problems;
    for (const Line& line : lines) {
        if (line.level >= least) problems.push_back(line.text);
    }
    return problems;
}

void CapturedLog::Clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
}

}  // namespace busline
