/*
 * Reads whole files and replaces them in one stroke. New contents go to a `.new` file beside the
 * target, which is synced and then renamed over it, so a reader finds the old contents or the new,
 * never a mixture.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace busline {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take only part of the bytes, so the loop goes on with the rest, and tries
        // again when a signal interrupts it.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (IsOpen()) close(descriptor);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    // Zero is the end of the file; -1 enters the body to be checked. An error part-way gives
    // nothing, not a truncated result, while an empty file gives an empty string.
    while (const ssize_t count = read(file.Get(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
}

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string temporary = path.string() + ".new";
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    // The sync comes before the rename, so the name never points to contents that have not reached
    // the disk.
    if (!file.IsOpen() || !WriteAll(file.Get(), bytes) || fsync(file.Get()) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before `unlink`, which may overwrite `errno`.
        const std::error_code error(errno, std::generic_category());
        unlink(temporary.c_str());
        return error;
    }

    // The new name is only safe from a power cut once its folder has been synced as well.
    const FileDescriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Get());
    return {};
}

}  // namespace busline
