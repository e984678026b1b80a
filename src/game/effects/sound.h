#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "game/effects/motion.h"

namespace busline::fx {

/// How a clip is sounded.
struct Cue {
    float volume = 1;
    Range pitch{1};
};

/// A one-shot; the source keeps its own pitch for whatever else it plays.
void Play(const Cue& cue, AudioSource* source, const ClipPtr& clip);

/// A few sources that take turns, so that a new sound cuts the oldest instead of piling up.
class VoicePool {
public:
    /// The voices join `model` on its object, with its volume and group.
    void Build(const AudioSource& model, int size);
    void Play(const Cue& cue, const ClipPtr& clip);
    void StopAll();

private:
    std::vector<Ref<AudioSource>> voices;
    size_t next = 0;
};

/// The fade belongs to the source's object, so it outlasts whoever asked for it.
Tween FadeVolume(AudioSource* source, float to, float duration);

/// Remembers how music was playing before a panel turned it down.
struct MusicMemory {
    float volume = 1;
    bool wasPlaying = false;

    static MusicMemory Of(const AudioSource& music) { return {music.volume, music.IsPlaying()}; }
    /// Music that the player has made quieter than `reduced` is not turned up.
    float Ducked(float reduced) const { return std::min(volume, reduced); }
    /// Starts it again if it has stopped since.
    void Revive(AudioSource& music) const;
};

}  // namespace busline::fx
