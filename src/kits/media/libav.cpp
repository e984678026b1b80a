#include "kits/media/libav.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace busline {

void* FindInLibav(const char* function) {
    // The versions are those of the headers. Each library's own dependencies are searched with it.
    static const std::array kLibraries{
        dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
        dlopen("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR), RTLD_LAZY)};
    for (void* library : kLibraries) {
        if (void* found = library ? dlsym(library, function) : nullptr) return found;
    }
    throw std::runtime_error(fmt::format("The media libraries are missing, or lack {}", function));
}

}  // namespace busline
