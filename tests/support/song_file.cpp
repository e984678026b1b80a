#include "support/song_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <stdexcept>

#include "engine/core/math.h"

namespace busline {
namespace {

constexpr int kRate = 8000;

void Check(int result) {
    if (result < 0) throw std::runtime_error("a song cannot be encoded");
}

AVCodecContext* OpenEncoder(const AVOutputFormat& format) {
    const AVCodec* codec = avcodec_find_encoder(format.audio_codec);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    const bool takesFloats = codec->id == AV_CODEC_ID_MP3 || codec->id == AV_CODEC_ID_AAC;
    encoder->sample_fmt = takesFloats ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_S16;
    encoder->sample_rate = kRate;
    encoder->bit_rate = 24000;
    encoder->time_base = {1, kRate};
    av_channel_layout_default(&encoder->ch_layout, 1);
    if ((format.flags & AVFMT_GLOBALHEADER) != 0) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder, codec, nullptr));
    return encoder;
}

AVFrame* ToneFrame(const AVCodecContext& encoder, float hertz, int first, int count) {
    AVFrame* frame = av_frame_alloc();
    frame->format = encoder.sample_fmt;
    frame->ch_layout = encoder.ch_layout;
    frame->nb_samples = count;
    frame->pts = first;
    Check(av_frame_get_buffer(frame, 0));
    for (int i = 0; i < count; ++i) {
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
    Check(avcodec_send_frame(encoder, frame));
    av_frame_free(&frame);
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(encoder, packet) == 0) {
        av_packet_rescale_ts(packet, encoder->time_base, container->streams[0]->time_base);
        Check(av_interleaved_write_frame(container, packet));
    }
    av_packet_free(&packet);
}

}  // namespace

void WriteSong(const std::filesystem::path& file, const Song& song) {
    av_log_set_level(AV_LOG_QUIET);
    std::filesystem::create_directories(file.parent_path());
    AVFormatContext* container = nullptr;
    Check(avformat_alloc_output_context2(&container, nullptr, nullptr, file.c_str()));
    if (!song.title.empty()) av_dict_set(&container->metadata, "title", song.title.c_str(), 0);
    if (!song.artist.empty()) av_dict_set(&container->metadata, "artist", song.artist.c_str(), 0);
    AVCodecContext* encoder = OpenEncoder(*container->oformat);
    Check(avcodec_parameters_from_context(avformat_new_stream(container, nullptr)->codecpar, encoder));
    Check(avio_open(&container->pb, file.c_str(), AVIO_FLAG_WRITE));
    Check(avformat_write_header(container, nullptr));

    const int total = RoundToInt(song.seconds * kRate);
    const int frameSize = encoder->frame_size > 0 ? encoder->frame_size : kRate;
    for (int first = 0; first < total; first += frameSize) {
        Encode(container, encoder, ToneFrame(*encoder, song.hertz, first, std::min(frameSize, total - first)));
    }
    Encode(container, encoder, nullptr);

    Check(av_write_trailer(container));
    avio_closep(&container->pb);
    avcodec_free_context(&encoder);
    avformat_free_context(container);
}

}  // namespace busline
