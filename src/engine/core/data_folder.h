#pragma once

#include <filesystem>

#include "engine/core/files.h"

namespace busline {

/// The folder of the player's data, made if missing and locked against a second game for as long as this lives.
class DataFolder {
public:
    /// Throws `StartupError`.
    explicit DataFolder(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    FileDescriptor lock;
};

}  // namespace busline
