/*
 * Makes a folder with a unique name under the system's temporary one and later removes it,
 * ignoring errors, because a destructor must not throw.
 */
#include "engine/core/temp_folder.h"

#include <cstdlib>

namespace busline {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "busline-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace busline
