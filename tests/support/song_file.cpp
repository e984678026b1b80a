/*
 * Synthesizes a mono sine tone and encodes it into an audio file with the libav libraries.
 * WriteSong sets up the container and the encoder, then feeds the tone through in frames:
 * ToneFrame computes one, and Encode consumes it and writes whatever packets come out. The header
 * has to precede the first packet, and the encoder must be flushed before the trailer is written.
 */
#include "support/song_file.h"

#include <stdexcept>

#include "engine/core/math.h"
#include "kits/media/libav.h"

namespace busline {
namespace {

constexpr int kRate = 8000;

// The libav calls report failure as a negative number. Zero and positive results both count as
// success.
void Check(int result) {
    if (result < 0) throw std::runtime_error("a song cannot be encoded");
}

AVCodecContext* OpenEncoder(const AVOutputFormat& format) {
    const AVCodec* codec = LIBAV(avcodec_find_encoder)(format.audio_codec);
    AVCodecContext* encoder = LIBAV(avcodec_alloc_context3)(codec);
    // The MP3 and AAC encoders take planar floats, the others used here 16-bit integers. ToneFrame
    // writes its samples according to this choice.
    const bool takesFloats = codec->id == AV_CODEC_ID_MP3 || codec->id == AV_CODEC_ID_AAC;
    encoder->sample_fmt = takesFloats ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16;
    encoder->sample_rate = kRate;
    encoder->bit_rate = 24000;
    // One tick is one sample, so a frame's timestamp is simply the index of its first sample.
    encoder->time_base = {1, kRate};
    LIBAV(av_channel_layout_default)(&encoder->ch_layout, 1);
    // Some containers keep the codec's setup data in their header instead of the stream. The
    // encoder must know this before it is opened.
    if ((format.flags & AVFMT_GLOBALHEADER) != 0) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(LIBAV(avcodec_open2)(encoder, codec, nullptr));
    return encoder;
}

AVFrame* ToneFrame(const AVCodecContext& encoder, float hertz, int first, int count) {
    AVFrame* frame = LIBAV(av_frame_alloc)();
    frame->format = encoder.sample_fmt;
    frame->ch_layout = encoder.ch_layout;
    frame->nb_samples = count;
    frame->pts = first;
    // The format, channel layout and sample count determine the buffer's size, so they are set
    // before this call.
    Check(LIBAV(av_frame_get_buffer)(frame, 0));
    for (int i = 0; i < count; ++i) {
        // The phase follows from the sample's index in the whole song, not in the frame, so
        // neighbouring frames join without a click. The peak is half of full scale, about 16383 as
        // an integer.
        const double level = 0.5 * std::sin(2 * std::numbers::pi * hertz * (first + i) / kRate);
        if (encoder.sample_fmt == AV_SAMPLE_FMT_FLTP) {
            reinterpret_cast<float*>(frame->data[0])[i] = static_cast<float>(level);
        } else {
            reinterpret_cast<int16_t*>(frame->data[0])[i] = static_cast<int16_t>(level * INT16_MAX);
        }
    }
    return frame;
}

/// No frame flushes the encoder.
void Encode(AVFormatContext* container, AVCodecContext* encoder, AVFrame* frame) {
    Check(LIBAV(avcodec_send_frame)(encoder, frame));
    // The encoder keeps its own reference to the samples, so the frame can go at once. When
    // flushing, the pointer is null and this does nothing.
    LIBAV(av_frame_free)(&frame);
    AVPacket* packet = LIBAV(av_packet_alloc)();
    // A frame may yield no packet or several, since encoders hold samples back.
    while (LIBAV(avcodec_receive_packet)(encoder, packet) == 0) {
        // Writing the header may have changed the stream's time base, so packet times are
        // converted from samples to whatever it is now.
        LIBAV(av_packet_rescale_ts)(packet, encoder->time_base, container->streams[0]->time_base);
        Check(LIBAV(av_interleaved_write_frame)(container, packet));
    }
    LIBAV(av_packet_free)(&packet);
}

}  // namespace

void WriteSong(const std::filesystem::path& file, const Song& song) {
    LIBAV(av_log_set_level)(AV_LOG_QUIET);
    std::filesystem::create_directories(file.parent_path());
    AVFormatContext* container = nullptr;
    // With no format named, libav picks the container by the file's ending, and the container's
    // default audio codec follows from that.
    Check(LIBAV(avformat_alloc_output_context2)(&container, nullptr, nullptr, file.c_str()));
    if (!song.title.empty()) LIBAV(av_dict_set)(&container->metadata, "title", song.title.c_str(), 0);
    if (!song.artist.empty()) LIBAV(av_dict_set)(&container->metadata, "artist", song.artist.c_str(), 0);
    AVCodecContext* encoder = OpenEncoder(*container->oformat);
    Check(LIBAV(avcodec_parameters_from_context)(LIBAV(avformat_new_stream)(container, nullptr)->codecpar, encoder));
    Check(LIBAV(avio_open)(&container->pb, file.c_str(), AVIO_FLAG_WRITE));
    Check(LIBAV(avformat_write_header)(container, nullptr));

    const int total = RoundToInt(song.seconds * kRate);
    // An encoder without a fixed frame size gets a second at a time. The last frame may be
    // shorter: 16 seconds are 128000 samples, so frames of 576 leave 128 for the end.
    const int frameSize = encoder->frame_size > 0 ? encoder->frame_size : kRate;
    for (int first = 0; first < total; first += frameSize) {
        Encode(container, encoder, ToneFrame(*encoder, song.hertz, first, std::min(frameSize, total - first)));
    }
    Encode(container, encoder, nullptr);

    Check(LIBAV(av_write_trailer)(container));
    // Closed only now because the trailer is still written through it.
    LIBAV(avio_closep)(&container->pb);
    LIBAV(avcodec_free_context)(&encoder);
    LIBAV(avformat_free_context)(container);
}

}  // namespace busline
