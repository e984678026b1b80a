#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace busline {

/// Keeps the log's lines for as long as it lives. With BUSLINE_LOG set it also prints them.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    int Count(std::string_view part) const;
    bool Has(std::string_view part) const { return Count(part) > 0; }
    /// The warnings and errors, or only the errors.
    std::vector<std::string> Problems(Log::Level least = Log::Level::Warning) const;
    void Clear();

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    mutable std::mutex mutex;
    std::vector<Line> lines;
};

}  // namespace busline
