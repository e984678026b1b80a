#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/saved_settings.h"
#include "engine/ui/slider.h"

namespace busline {

inline constexpr float kDefaultVolume = 0.7f;
inline const SavedKey<float> kMusicVolume{"MusicVolume", kDefaultVolume};
inline const SavedKey<float> kSfxVolume{"SFXVolume", kDefaultVolume};

/// Applies the saved music and effects volumes, and keeps what the settings' sliders make of them.
class AudioController : public Component {
public:
    Ref<AudioSource> musicSource;
    Ref<Slider> musicSlider;
    Ref<Slider> sfxSlider;
    float defaultMusicVolume = kDefaultVolume;
    float defaultSFXVolume = kDefaultVolume;

    /// At 0 the music plays on in silence.
    void SetMusicVolume(float volume);
    /// Scales every effect, also those that are made later, and leaves their balance alone.
    void SetSFXVolume(float volume);
    void OnMusicVolumeChanged(float volume);
    void OnSFXVolumeChanged(float volume);

private:
    void OnStart() override;
};

}  // namespace busline
