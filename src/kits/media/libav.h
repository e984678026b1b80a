#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

namespace busline {

/// Throws `std::runtime_error` when the libraries or the function are missing. Any thread may call it.
void* FindInLibav(const char* function);

}  // namespace busline

/// A function of libav: `LIBAV(av_frame_unref)(frame)`. The libraries are loaded by the first call, because they bring
/// a hundred others with them, which would slow every launch and hold memory for a player who has no music.
#define LIBAV(function)                                             \
    ([] {                                                           \
        static void* const found = busline::FindInLibav(#function); \
        return reinterpret_cast<decltype(&(function))>(found);      \
    }())
