/*
 * Puts the saved volumes on the sliders and the sound at the start, then applies and saves each
 * slider change.
 */
#include "game/shell/audio_controller.h"

namespace busline {

void AudioController::OnStart() {
    const float music = kMusicVolume.GetOr(defaultMusicVolume);
    const float effects = kSfxVolume.GetOr(defaultSFXVolume);
    if (musicSlider) {
        // Set before the handler is added, so that showing the saved value is not taken for a
        // change and saved.
        musicSlider->SetValue(music);
        musicSlider->Changed.Add(this, &AudioController::OnMusicVolumeChanged);
    }
    if (sfxSlider) {
        sfxSlider->SetValue(effects);
        sfxSlider->Changed.Add(this, &AudioController::OnSFXVolumeChanged);
    }
    SetMusicVolume(music);
    SetSFXVolume(effects);
}

void AudioController::SetMusicVolume(float volume) {
    if (!musicSource) return;
    musicSource->group = SoundGroup::Music;
    musicSource->volume = volume;
    // At a starting volume of 0 the music does not begin until the volume is raised. Once playing,
    // it is not stopped here.
    if (volume > 0 && !musicSource->IsPlaying()) musicSource->Play();
}

void AudioController::SetSFXVolume(float volume) { Audio::SetGroupVolume(SoundGroup::Effects, volume); }

void AudioController::OnMusicVolumeChanged(float volume) {
    SetMusicVolume(volume);
    kMusicVolume.SetAndSave(volume);
}

void AudioController::OnSFXVolumeChanged(float volume) {
    SetSFXVolume(volume);
    kSfxVolume.SetAndSave(volume);
}

}  // namespace busline
