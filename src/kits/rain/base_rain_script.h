#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/singleton.h"
#include "engine/render/particle_system.h"

namespace busline {

/// Rain that falls wherever the main camera goes, with its mist, its sound and gusts of wind.
/// `Instance()` is the one that started last.
class BaseRainScript : public Singleton<BaseRainScript> {
public:
    float rainIntensity = 0.8f;  ///< 0..1.
    /// Both optional. Their own rates are those of the heaviest rain.
    Ref<ParticleSystem> rainFall;
    Ref<ParticleSystem> mist;
    float mistThreshold = 0.5f;  ///< Lighter rain has none.
    float fallAhead = 11;        ///< Metres in front of the camera around which the drops are.

    ClipPtr lightRainSound;
    ClipPtr mediumRainSound;
    ClipPtr heavyRainSound;
    ClipPtr windSound;
    float loudness = 0.6f;  ///< Of a loop at a target volume of 1.

    bool enableWind = true;
    ParticleSystem::Range windSpeed{1, 5};            ///< Metres a second.
    ParticleSystem::Range windChangeInterval{5, 20};  ///< Seconds.

    /// Silences the current rain, if there is any.
    static void MuteRainAudio(bool muted);
    void SetRainAudioMuted(bool muted);
    void ApplyMute(bool muted) const;

private:
    /// A sound whose volume eases toward a target. It plays only while it can be heard.
    struct Loop {
        Ref<AudioSource> source;
        float targetVolume = 0;
    };
    enum LoopName { LightRain, MediumRain, HeavyRain, Wind };

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void FollowIntensity();
    void ChangeWind();
    void Ease(const Loop& loop) const;
    void AimRainLoops();

    std::array<Loop, 4> loops;
    bool rainAudioMuted = false;
    float appliedIntensity = -1;
    float fullFallRate = 0;
    float fullMistRate = 0;
    float nextWindChange = 0;
    Vec3 wind{0};
    Vec3 gust{0};
};

}  // namespace busline
