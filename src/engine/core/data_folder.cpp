/*
 * Makes the data folder, checks that it can be written and holds an exclusive lock on a file in
 * it.
 */
#include "engine/core/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/engine.h"

namespace busline {
namespace {

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) {
        const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor >= 0) return descriptor;
    }
    // `create_directories` reports through `error`, while `access` and `open` leave their reason
    // in `errno`.
    if (!error) error.assign(errno, std::generic_category());
    throw StartupError(fmt::format("The data folder {} cannot be written: {}.", folder.string(), error.message()));
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)), lock(OpenLockFile(path)) {
    // `LOCK_NB` makes a held lock fail at once instead of waiting. The system drops the lock when
    // its descriptor closes, even after a crash, so a leftover file blocks nobody.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(fmt::format("Another game is already using the data folder {}.", path.string()));
    }
}

}  // namespace busline
