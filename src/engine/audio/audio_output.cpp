/*
 * Plays through OpenAL what the audio system reports as heard. After each mix `Update` matches the
 * heard sounds to OpenAL sources by playhead id, then tops up the queued buffers of each open
 * stream. Sources and buffers are plain numbers that this code must delete itself; the shared and
 * weak pointers kept beside them tell when a clip or stream is no longer wanted. Without a device
 * no handler is added, so none of the playing code runs.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace busline {
namespace {

/// Together they outlast a frame that stalls for a scene load.
constexpr int kStreamBuffers = 8;
// Each buffer holds an eighth of a second, so a full queue lasts about one second. At 44100 Hz
// that is 5512 frames a buffer.
constexpr int kStreamBuffersPerSecond = 8;

/// The drivers that are tried in turn complain on the terminal when there is no device, which is no fault of the game.
class MutedTerminal {
public:
    // This redirects standard error for the whole process, so keep the object's life short: what
    // other threads write there meanwhile is lost too.
    MutedTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // If the terminal could not be duplicated there would be no way back, so it is left as it
        // is.
        if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    // A copy would restore and close the same descriptor a second time.
    MutedTerminal(const MutedTerminal&) = delete;

    ~MutedTerminal() {
        if (terminal < 0) return;
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    // Members are set before the constructor's body runs, so this still refers to the real
    // terminal. It is -1 when `dup` fails.
    int terminal = dup(STDERR_FILENO);
};

ALint Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

/// 0 when the device has no voice left.
ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source) alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}

void Shape(ALuint source, const HeardSound& sound) {
    alSourcef(source, AL_GAIN, sound.gain);
    alSourcef(source, AL_PITCH, sound.playhead.pitch);
    alSourcei(source, AL_LOOPING, sound.loops);
    // What is not to one side is straight ahead, which OpenAL has along -z.
    const float side = sound.direction.x;
    // The point lies on a unit half circle in front: a side of 0.6 gives z = -0.8. `max` keeps
    // rounding from putting a negative number under the root. Distance is already part of the
    // gain.
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(std::max(1 - side * side, 0.0f)));
}

// OpenAL lets go only of buffers that have been played, so the count is read first and just that
// many are taken off.
void DeletePlayedBuffers(ALuint source) {
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void DeleteStreamSource(ALuint source) {
    // Stopping marks all queued buffers as played, which lets the next call delete them. If the
    // source went first, their names would be lost and the buffers would leak.
    alSourceStop(source);
    DeletePlayedBuffers(source);
    alDeleteSources(1, &source);
}

}  // namespace

struct AudioOutput::Device {
    static std::unique_ptr<Device> Open(Target target) {
        constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                              ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                              ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
        constexpr ALCint kSpeakerFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        const bool isLoopback = target == Target::Loopback;

        // Declared before `device`, so on a failed return the half-opened device is closed while
        // the terminal is still muted.
        const MutedTerminal muted;
        auto device = std::make_unique<Device>();
        device->handle = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device->handle) return nullptr;
        device->context = alcCreateContext(device->handle, isLoopback ? kLoopbackFormat : kSpeakerFormat);
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        // Needs the current context. `AudioSystem` works out the falloff, and OpenAL's own would
        // apply on top of it.
        alDistanceModel(AL_NONE);
        return device;
    }

    // Also runs for a device that opened only halfway, hence the checks. A context must not be
    // current when it is destroyed, and it must go before its device.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

AudioOutput::AudioOutput(Target target) : audio(Engine::Get<AudioSystem>()), device(Device::Open(target)) {
    if (device) {
        // Added only with a device: while `Mixed` has no handler, the audio system uses up the
        // streams by the clock instead.
        audio->Mixed.Add(this, &AudioOutput::Update);
        Engine::Current().Paused.Add(this, &AudioOutput::HoldWhilePutAway);
    } else {
        Log::Info("[Audio] No sound device: the game plays silently.");
    }
}

AudioOutput::~AudioOutput() {
    // Sources go before buffers, as OpenAL refuses to delete a buffer that a source still uses.
    // The context is still there, because `device` is destroyed after this body.
    for (const auto& [id, source] : voices) alDeleteSources(1, &source);
    for (const auto& [key, entry] : buffers) alDeleteBuffers(1, &entry.buffer);
    for (const StreamVoice& voice : streamVoices) DeleteStreamSource(voice.source);
}

std::vector<float> AudioOutput::Render(float seconds) {
    // Half a second makes 22050 frames, or 44100 floats. Without a device they stay zero, which is
    // silence.
    const int frames = RoundToInt(seconds * kLoopbackRate);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    if (device) alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}

void AudioOutput::Update() {
    PlayClips(audio->Heard());
    PlayStreams();
}

/// No frames run meanwhile, so every loop would drone on. The next frame takes each sound up where it was.
void AudioOutput::HoldWhilePutAway(bool isPutAway) {
    if (!isPutAway) return;
    // With an empty list every clip voice counts as silenced and its source is deleted. Streams
    // are only paused, which keeps their queues; `Feed` starts them again.
    PlayClips({});
    for (const StreamVoice& voice : streamVoices) alSourcePause(voice.source);
}

void AudioOutput::PlayClips(const std::vector<HeardSound>& heard) {
    // All former voices start out as silenced, and those still heard are moved back. With voices 1
    // and 2 and heard sounds 2 and 3, source 2 is reshaped, 3 is started and 1 is deleted.
    std::map<uint64_t, Name> silenced = std::exchange(voices, {});
    for (const HeardSound& sound : heard) {
        if (auto playing = silenced.extract(sound.playhead.id)) {
            Shape(playing.mapped(), sound);
            voices.insert(std::move(playing));
        } else if (const ALuint source = NewSource()) {
            // When no source is free the sound is skipped, and tried again next frame if it is
            // still heard.
            alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(sound.playhead.clip)));
            // A sound may come back after a pause or from out of earshot, so it starts where its
            // playhead is. The offset counts within the buffer, which must be set first.
            alSourcef(source, AL_SEC_OFFSET, sound.playhead.seconds);
            Shape(source, sound);
            alSourcePlay(source);
            voices[sound.playhead.id] = source;
        }
    }
    // Must come before the sweep below, since a buffer in use by a source cannot be deleted.
    for (const auto& [id, source] : silenced) alDeleteSources(1, &source);

    std::erase_if(buffers, [](const auto& entry) {
        // A count of one means that only this map still holds the clip, so nothing can play it
        // again.
        const bool isForgotten = entry.second.clip.use_count() == 1;
        if (isForgotten) alDeleteBuffers(1, &entry.second.buffer);
        return isForgotten;
    });
}

AudioOutput::Name AudioOutput::BufferOf(const ClipPtr& clip) {
    // Keyed by address. The entry holds the clip too, so no other clip can take that address while
    // the entry lives. A new entry has an empty clip, which triggers the upload.
    ClipBuffer& entry = buffers[clip.get()];
    if (!entry.clip) {
        entry.clip = clip;
        alGenBuffers(1, &entry.buffer);
        alBufferData(entry.buffer, AL_FORMAT_MONO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    }
    return entry.buffer;
}

void AudioOutput::PlayStreams() {
    // A stream that nobody holds any more is cut off at once, with whatever was still queued.
    std::erase_if(streamVoices, [](const StreamVoice& voice) {
        const bool isDropped = voice.stream.expired();
        if (isDropped) DeleteStreamSource(voice.source);
        return isDropped;
    });
    for (const auto& held : audio->streams) {
        const auto stream = held.lock();
        if (!stream) continue;
        const auto voice =
            std::ranges::find_if(streamVoices, [&](const StreamVoice& each) { return each.stream.lock() == stream; });
        if (voice != streamVoices.end()) {
            Feed(*stream, voice->source);
        } else if (const ALuint source = NewSource()) {
            streamVoices.push_back({stream, source});
            Feed(*stream, source);
        }
    }
}

void AudioOutput::Feed(AudioStream& stream, Name source) {
    alSourcef(source, AL_GAIN, Clamp01(stream.volume) * audio->Volume(SoundGroup::Music));
    // Leaves the queue as it is, so playing resumes at the same sample.
    if (stream.isPaused) return alSourcePause(source);

    // A source that ran dry counts whatever it holds as played, so note that before anything new is queued.
    const bool isPlaying = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
    DeletePlayedBuffers(source);
    while (Query(source, AL_BUFFERS_QUEUED) < kStreamBuffers) {
        const std::vector<int16_t> samples = stream.Take(stream.SampleRate() / kStreamBuffersPerSecond);
        // The decoder is behind or has finished. What is queued plays on, and the next frame asks
        // again.
        if (samples.empty()) break;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                     stream.SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
    }
    if (Query(source, AL_BUFFERS_QUEUED) == 0) {
        // Nothing is left in the device. That lets a finished stream report its end; one that
        // merely ran dry starts again once samples arrive.
        stream.SetPlayedOut();
    } else if (!isPlaying) {
        // Covers the first start, the end of a pause and a source that ran dry.
        alSourcePlay(source);
    }
}

}  // namespace busline
