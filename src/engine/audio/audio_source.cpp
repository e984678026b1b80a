/*
 * Starts, pauses and stops sounds by way of playheads, which the audio system moves on and mixes.
 * A source keeps its own playheads and only has itself watched, while a loose sound is handed over
 * whole. Nothing here touches the sound device.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace busline {
namespace {

AudioSystem& Sound() { return Engine::Get<AudioSystem>(); }

}  // namespace

void AudioSource::Play() {
    // Comes before the checks, so a call that cannot start anything still ends the former sound.
    // One-shots play on.
    playhead.reset();
    if (!clip || !MaySound()) return;
    isPaused = false;
    playhead = Sound().Begin(clip, 1, pitch);
    Sound().Watch(*this);
}

void AudioSource::PlayOneShot(const ClipPtr& shot, float volumeScale) {
    if (!shot || !MaySound()) return;
    shots.push_back(Sound().Begin(shot, volumeScale, pitch));
    Sound().Watch(*this);
}

// Holds the one-shots too. `PlayOneShot` does not lift the pause, so a shot added now waits for
// `Resume` or `Play`.
void AudioSource::Pause() { isPaused = true; }
void AudioSource::Resume() { isPaused = false; }

void AudioSource::Stop() {
    playhead.reset();
    shots.clear();
    isPaused = false;
}

bool AudioSource::IsPlaying() const { return !isPaused && (playhead || !shots.empty()); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioListener::OnEnable() { Sound().listeners.emplace_back(this); }
// Removes it wherever it stands, and the newest of those left counts again.
void AudioListener::OnDisable() { std::erase(Sound().listeners, this); }

void Audio::Play(const ClipPtr& clip, float volume, float pitch) {
    if (clip) Sound().PlayLoose(Sound().Begin(clip, volume, pitch), std::nullopt);
}

void Audio::PlayAt(const ClipPtr& clip, Vec3 position, float volume) {
    if (clip) Sound().PlayLoose(Sound().Begin(clip, volume, 1), position);
}

float Audio::GroupVolume(SoundGroup group) { return Sound().Volume(group); }
void Audio::SetGroupVolume(SoundGroup group, float volume) { Sound().Volume(group) = Clamp01(volume); }
bool Audio::IsPaused() { return Sound().isPaused; }
void Audio::SetPaused(bool paused) { Sound().isPaused = paused; }

}  // namespace busline
