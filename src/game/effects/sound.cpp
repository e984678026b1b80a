/*
 * Plays one-shot sounds with a pitch drawn from the cue, either on a given source or on a pool of
 * voices used in rotation. It also fades a source's volume and restarts music that had been
 * playing.
 */
#include "game/effects/sound.h"

namespace busline::fx {

void Play(const Cue& cue, AudioSource* source, const ClipPtr& clip) {
    if (!source || !clip) return;
    // The drawn pitch is on the source just for the call below, then the source gets its own back.
    const float ownPitch = std::exchange(source->pitch, cue.pitch.Draw());
    source->PlayOneShot(clip, cue.volume);
    source->pitch = ownPitch;
}

// Voices are added to those already there, so a second call enlarges the pool.
void VoicePool::Build(const AudioSource& model, int size) {
    for (int i = 0; i < size; ++i) {
        auto& voice = model.Owner().Add<AudioSource>();
        voice.volume = model.volume;
        voice.group = model.group;
        voice.ignoresGlobalPause = model.ignoresGlobalPause;
        voices.emplace_back(voice);
    }
}

void VoicePool::Play(const Cue& cue, const ClipPtr& clip) {
    if (!clip || voices.empty()) return;
    const Ref<AudioSource> voice = voices[next];
    // Three voices are used in the order 0, 1, 2, 0; the check for an empty pool also keeps this
    // from dividing by zero.
    next = (next + 1) % voices.size();
    voice->Stop();
    fx::Play(cue, voice, clip);
}

void VoicePool::StopAll() {
    for (const auto& voice : voices) voice->Stop();
}

Tween FadeVolume(AudioSource* source, float to, float duration) {
    if (!source) return {};
    const auto apply = [faded = Ref<AudioSource>(source)](float volume) {
        // The source may be gone before the tween ends, so it is tested at every step.
        if (faded) faded->volume = volume;
    };
    return Tween::Value(&source->Owner(), source->volume, to, duration, apply).InRealTime();
}

void MusicMemory::Revive(AudioSource& music) const {
    if (wasPlaying && !music.IsPlaying()) music.Play();
}

}  // namespace busline::fx
