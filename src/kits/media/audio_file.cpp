/*
 * Opens a local audio file through libav, reads its tags, type and duration, and decodes it piece
 * by piece to 16-bit stereo. The constructor finds the audio stream; the decoder is opened by the
 * first Decode, so reading tags alone does not pay for it. Each Decode then pulls a frame through
 * DecodeFrame and Convert, which share the frames and resampler held in Reader.
 */
#include "kits/media/audio_file.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/core/strings.h"
#include "kits/media/libav.h"

namespace busline {
namespace {

constexpr size_t kLongestTag = 200;
constexpr int kChannels = 2;

struct Format {
    std::string_view demuxer;
    const char* mimeType;
};

constexpr Format kFormats[] = {
    {"mp3", "audio/mpeg"}, {"mov", "audio/mp4"}, {"flac", "audio/flac"}, {"wav", "audio/x-wav"}};
constexpr const char* kDemuxers = "mp3,mov,flac,wav";

// Lets one deleter serve every libav type. The libav functions take the address of a pointer in
// order to null it, and here that is merely the parameter's own copy.
struct Free {
    void operator()(AVFormatContext* held) const { LIBAV(avformat_close_input)(&held); }
    void operator()(AVCodecContext* held) const { LIBAV(avcodec_free_context)(&held); }
    void operator()(SwrContext* held) const { LIBAV(swr_free)(&held); }
    void operator()(AVPacket* held) const { LIBAV(av_packet_free)(&held); }
    void operator()(AVFrame* held) const { LIBAV(av_frame_free)(&held); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

// Passes a result through, so that calls can be nested, and turns libav's negative codes into
// exceptions.
int Checked(int result) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    LIBAV(av_strerror)(result, text, sizeof text);
    throw std::runtime_error(text);
}

AVFormatContext* OpenContainer(const std::filesystem::path& path) {
    static std::once_flag silenced;
    std::call_once(silenced, LIBAV(av_log_set_level), AV_LOG_QUIET);
    // A pipe or a device would block the reader for good.
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("No such file");

    // Without the two lists, a playlist named like a song could have any address opened.
    AVDictionary* options = nullptr;
    LIBAV(av_dict_set)(&options, "protocol_whitelist", "file", 0);
    LIBAV(av_dict_set)(&options, "format_whitelist", kDemuxers, 0);
    AVFormatContext* container = nullptr;
    // The prefix makes libav treat the rest as a path, even where a file name has a colon that
    // would read as a protocol.
    const int result = LIBAV(avformat_open_input)(&container, ("file:" + path.string()).c_str(), nullptr, &options);
    // Freed before the check, which may throw and would leak what is left of the options.
    LIBAV(av_dict_free)(&options);
    Checked(result);
    return container;
}

}  // namespace

struct AudioFile::Reader {
    Owned<AVFormatContext> container;
    // Borrowed from `container`, which frees it.
    AVStream* stream = nullptr;
    Owned<AVCodecContext> decoder;
    Owned<SwrContext> resampler{LIBAV(swr_alloc)()};
    Owned<AVPacket> packet{LIBAV(av_packet_alloc)()};
    Owned<AVFrame> decoded{LIBAV(av_frame_alloc)()};
    Owned<AVFrame> converted{LIBAV(av_frame_alloc)()};

    void OpenDecoder() {
        const AVCodec* codec = LIBAV(avcodec_find_decoder)(stream->codecpar->codec_id);
        if (!codec) Checked(AVERROR_DECODER_NOT_FOUND);
        decoder.reset(LIBAV(avcodec_alloc_context3)(codec));
        Checked(LIBAV(avcodec_parameters_to_context)(decoder.get(), stream->codecpar));
        Checked(LIBAV(avcodec_open2)(decoder.get(), codec, nullptr));
    }

    /// Fills `decoded`, passing over packets that are damaged.
    bool DecodeFrame() {
        for (bool isDraining = false;;) {
            const int received = LIBAV(avcodec_receive_frame)(decoder.get(), decoded.get());
            if (received >= 0) return true;
            // Other negative results, such as the decoder asking for more input, go on to the next
            // packet. Once draining has begun there is none, so they end the loop.
            if (received == AVERROR_EOF || isDraining) return false;

            // Any read failure counts as the end. The null packet sent below then makes the
            // decoder give up the frames it still holds.
            isDraining = LIBAV(av_read_frame)(container.get(), packet.get()) < 0;
            // A file may carry other streams, such as cover art, whose packets must not reach this
            // decoder.
            if (isDraining || packet->stream_index == stream->index) {
                LIBAV(avcodec_send_packet)(decoder.get(), isDraining ? nullptr : packet.get());
            }
            LIBAV(av_packet_unref)(packet.get());
        }
    }

    /// Fills `converted`. It fails where the stream changes its rate or channels, and starts afresh after that.
    bool Convert() {
        // Some files state only a number of channels, while the resampler needs to know which they
        // are.
        if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            LIBAV(av_channel_layout_default)(&decoded->ch_layout, decoded->ch_layout.nb_channels);
        }
        // This clears the format fields along with the old samples, so they are set again each
        // time. With no buffer attached, swr_convert_frame allocates one that fits.
        LIBAV(av_frame_unref)(converted.get());
        LIBAV(av_channel_layout_default)(&converted->ch_layout, kChannels);
        converted->sample_rate = kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (LIBAV(swr_convert_frame)(resampler.get(), converted.get(), decoded.get()) >= 0) return true;
        LIBAV(swr_close)(resampler.get());
        return false;
    }
};

AudioFile::AudioFile(const std::filesystem::path& path) : reader(std::make_unique<Reader>()) {
    reader->container.reset(OpenContainer(path));
    AVFormatContext* container = reader->container.get();
    Checked(LIBAV(avformat_find_stream_info)(container, nullptr));
    // The result is an index or a negative error, so a file without audio throws here and the
    // index is valid.
    reader->stream =
        container->streams[Checked(LIBAV(av_find_best_stream)(container, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0))];
}

AudioFile::~AudioFile() = default;

std::optional<std::string> AudioFile::Tag(const char* name) const {
    const AVDictionaryEntry* entry = LIBAV(av_dict_get)(reader->container->metadata, name, nullptr, 0);
    if (!entry) return std::nullopt;
    // Cutting after decoding counts characters and not bytes, so none is split: 200 letters of two
    // bytes each all stay.
    std::u32string text = DecodeUtf8(Trim(entry->value)).substr(0, kLongestTag);
    std::ranges::replace_if(text, [](char32_t c) { return c < ' '; }, ' ');
    return text.empty() ? std::nullopt : std::optional(EncodeUtf8(text));
}

std::string AudioFile::MimeType() const {
    const std::string_view demuxer = reader->container->iformat->name;
    for (const Format& format : kFormats) {
        // The name may be a comma-separated list of aliases, of which only the start is compared.
        if (demuxer.starts_with(format.demuxer)) return format.mimeType;
    }
    return "application/octet-stream";
}

std::optional<int64_t> AudioFile::DurationMs() const {
    const int64_t duration = reader->container->duration;
    // An unknown duration is AV_NOPTS_VALUE, which is negative. The unit is a microsecond, so
    // 2,345,678 gives 2345.
    return duration < 0 ? std::nullopt : std::optional(duration / (AV_TIME_BASE / 1000));
}

std::vector<int16_t> AudioFile::Decode() {
    if (!reader->decoder) reader->OpenDecoder();
    while (reader->DecodeFrame()) {
        // An empty result would tell the caller that the file has ended, so a frame that yields
        // nothing is passed over.
        if (!reader->Convert() || reader->converted->nb_samples == 0) continue;
        const auto* samples = reinterpret_cast<const int16_t*>(reader->converted->data[0]);
        // nb_samples counts per channel: 1024 gives 2048 values, left and right in turn, all in
        // data[0].
        return {samples, samples + reader->converted->nb_samples * kChannels};
    }
    return {};
}

}  // namespace busline
