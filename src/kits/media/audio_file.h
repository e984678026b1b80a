#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace busline {

/// A local MP3, M4A, FLAC or WAV file, told by its content. It reads the disk, so keep it off the main thread.
class AudioFile {
public:
    static constexpr int kSampleRate = 44100;

    /// Throws `std::runtime_error` for anything else.
    explicit AudioFile(const std::filesystem::path& path);
    ~AudioFile();

    /// Valid UTF-8 on one line; nothing when the file has no such tag or it is blank.
    std::optional<std::string> Tag(const char* name) const;
    std::string MimeType() const;
    std::optional<int64_t> DurationMs() const;

    /// The next stretch as interleaved stereo at `kSampleRate`. Empty at the end, which damage may bring early.
    std::vector<int16_t> Decode();

private:
    struct Reader;

    std::unique_ptr<Reader> reader;
};

}  // namespace busline
