#pragma once

#include <filesystem>
#include <string>

namespace busline {

/// One steady tone, so that a test can tell by ear which track is playing.
struct Song {
    std::string title;  ///< No tag when empty, and the same for the artist.
    std::string artist;
    float hertz = 440;
    float seconds = 16;
};

/// Encodes it as the file's ending says (.mp3, .m4a, .flac or .wav), making the folders on the way.
void WriteSong(const std::filesystem::path& file, const Song& song);

}  // namespace busline
