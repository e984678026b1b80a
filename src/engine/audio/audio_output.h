#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"

namespace busline {

/// Makes the game's sound audible: `Engine::Install<AudioOutput>()`. Without a sound device it does nothing.
class AudioOutput : public System {
public:
    enum class Target {
        Speakers,
        Loopback,  ///< Mixes only when asked to `Render`.
    };

    static constexpr int kLoopbackRate = 44100;

    explicit AudioOutput(Target target = Target::Speakers);
    ~AudioOutput() override;

    bool IsOpen() const { return device != nullptr; }
    /// The next stretch of a loopback's mix, as interleaved left and right samples.
    std::vector<float> Render(float seconds);

private:
    struct Device;
    using Name = unsigned;

    struct ClipBuffer {
        ClipPtr clip;
        Name buffer = 0;
    };

    struct StreamVoice {
        std::weak_ptr<AudioStream> stream;
        Name source = 0;
    };

    void Update();
    void HoldWhilePutAway(bool isPutAway);
    void PlayClips(const std::vector<HeardSound>& heard);
    Name BufferOf(const ClipPtr& clip);
    void PlayStreams();
    void Feed(AudioStream& stream, Name source);

    Ref<AudioSystem> audio;
    std::unique_ptr<Device> device;
    std::map<uint64_t, Name> voices;  ///< By playhead.
    std::map<const AudioClip*, ClipBuffer> buffers;
    std::vector<StreamVoice> streamVoices;
};

}  // namespace busline
