#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/core/engine.h"

namespace busline {

/// A clip as the listener hears it in this frame.
struct HeardSound {
    Playhead playhead;
    float gain = 1;
    bool loops = false;
    Vec3 direction{0};  ///< In the listener's frame; shorter for a sound that is partly everywhere.
};

/// Keeps every sound's time and works out how loud it is. `AudioOutput` makes the result audible.
class AudioSystem : public System {
public:
    AudioSystem() { During(Phase::Effects, &AudioSystem::Update); }

    bool isPaused = false;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<std::weak_ptr<AudioStream>> streams;
    /// Raised every frame once `Heard` is up to date. Whoever listens takes over using up the streams.
    Event<> Mixed;

    float& Volume(SoundGroup group) { return volumes[static_cast<size_t>(group)]; }
    Playhead Begin(ClipPtr clip, float volume, float pitch);
    /// Until it falls silent.
    void Watch(AudioSource& source);
    void PlayLoose(Playhead playhead, std::optional<Vec3> position);

    /// Leaves out what is paused or too quiet to hear.
    const std::vector<HeardSound>& Heard() const { return heard; }

private:
    struct LooseSound {
        Playhead playhead;
        std::optional<Vec3> position;
    };

    struct Placement {
        float gain = 1;
        Vec3 direction{0};
    };

    void Update();
    void Advance(AudioSource& source);
    bool Advance(LooseSound& sound);
    bool Advance(Playhead& playhead, const Placement& placement, bool loops);
    Placement Place(Vec3 position, float spatialBlend, float minDistance, float maxDistance) const;
    void UseUpStreams();

    std::array<float, 2> volumes{1, 1};
    std::vector<Ref<AudioSource>> sources;
    std::vector<LooseSound> looseSounds;
    std::vector<HeardSound> heard;
    uint64_t lastId = 0;
};

}  // namespace busline
