/*
 * Drives rain particles, four sound loops and the wind toward targets that change over time.
 * `OnFrame` picks up a new intensity, draws a new gust when one is due and eases the volumes;
 * `OnLateFrame` moves the rain with the camera and slants it. Other methods change a running
 * loop's loudness only through `targetVolume`, which `Ease` follows.
 */
#include "kits/rain/base_rain_script.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace busline {
namespace {

constexpr float kMediumFrom = 0.33f;
constexpr float kHeavyFrom = 0.67f;
constexpr float kFadeSeconds = 1;
constexpr float kGustSharpness = 0.6f;
constexpr float kLoudestWind = 0.5f;

}  // namespace

void BaseRainScript::MuteRainAudio(bool muted) {
    if (BaseRainScript* rain = Instance()) rain->SetRainAudioMuted(muted);
}

void BaseRainScript::SetRainAudioMuted(bool muted) {
    rainAudioMuted = muted;
    if (muted) {
        for (Loop& loop : loops) loop.targetVolume = 0;
    } else {
        // The sources are unmuted at once, then the rain loops fade in from their present volume.
        // The wind loop gets its next target from `ChangeWind`.
        ApplyMute(false);
        AimRainLoops();
    }
}

void BaseRainScript::ApplyMute(bool muted) const {
    for (const Loop& loop : loops) {
        if (loop.source) loop.source->mute = muted;
    }
}

void BaseRainScript::OnStart() {
    TakeOver();
    // Saved now, because `FollowIntensity` overwrites the rates and scales from these values.
    if (rainFall) fullFallRate = rainFall->rate;
    if (mist) fullMistRate = mist->rate;
    // The clips must stand in the order of `LoopName`, which indexes `loops`. A missing clip
    // leaves its source null, and `Ease` skips it.
    for (size_t i = 0; const ClipPtr& clip : {lightRainSound, mediumRainSound, heavyRainSound, windSound}) {
        Loop& loop = loops[i++];
        if (!clip) continue;
        loop.source = Owner().Add<AudioSource>();
        loop.source->clip = clip;
        loop.source->loop = true;
        loop.source->volume = 0;
    }
}

void BaseRainScript::OnFrame() {
    // `appliedIntensity` starts at -1, so any intensity in 0..1 is applied on the first frame.
    if (rainIntensity != appliedIntensity) FollowIntensity();
    if (Time::Now() >= nextWindChange) ChangeWind();
    for (const Loop& loop : loops) Ease(loop);
    if (rainAudioMuted) ApplyMute(true);
}

void BaseRainScript::OnLateFrame() {
    if (const Camera* camera = Camera::Main()) {
        const SceneObject& eye = camera->Owner();
        const Vec3 ahead = Normalized(Flat(eye.Forward()));
        Owner().SetPose({eye.Position() + ahead * fallAhead, Yaw(Heading(ahead))});
    }
    wind = Lerp(wind, gust, Damp(kGustSharpness, Time::Delta()));
    // Taken after `SetPose`, because the wind is converted into the space of the object that was
    // just turned.
    const Vec3 ownWind = Owner().InverseTransformDirection(wind);
    // With a top fall speed of 20, a wind of 5 slants the rain by one part in four.
    if (rainFall) rainFall->direction = ownWind - kUp * rainFall->speed.max;
    if (mist) mist->direction = ownWind;
}

void BaseRainScript::FollowIntensity() {
    appliedIntensity = rainIntensity;
    if (rainFall) rainFall->rate = fullFallRate * Clamp01(rainIntensity);
    if (mist) mist->rate = rainIntensity < mistThreshold ? 0 : fullMistRate * Clamp01(rainIntensity);
    AimRainLoops();
}

void BaseRainScript::AimRainLoops() {
    // The highest threshold is tested first: 0.8 is heavy, 0.5 medium, 0.2 light. At 0 all three
    // rain loops are aimed at silence.
    const LoopName playing = rainIntensity >= kHeavyFrom    ? HeavyRain
                             : rainIntensity >= kMediumFrom ? MediumRain
                                                            : LightRain;
    for (const LoopName name : {LightRain, MediumRain, HeavyRain}) {
        loops[name].targetVolume = name == playing && rainIntensity > 0 ? 1 : 0;
    }
}

void BaseRainScript::ChangeWind() {
    nextWindChange = Time::Now() + Random().Range(windChangeInterval.min, windChangeInterval.max);
    const float speed = enableWind ? Random().Range(windSpeed.min, windSpeed.max) : 0;
    gust = Yaw(Random().Range(0, 360)) * kForward * speed;
    // A speed of 3 with a maximum of 5 gives 0.5 * 0.6 = 0.3, which `Ease` then scales by
    // `loudness`.
    loops[Wind].targetVolume = kLoudestWind * InverseLerp(0, windSpeed.max, speed);
}

void BaseRainScript::Ease(const Loop& loop) const {
    if (!loop.source) return;
    AudioSource& source = *loop.source;
    // `MoveTowards` lands exactly on its target, so the comparison with 0 below can succeed. Real
    // time lets a fade go on when game time is slowed.
    source.volume = MoveTowards(source.volume, loop.targetVolume * loudness, Time::RealDelta() / kFadeSeconds);
    if (source.volume > 0 && !source.IsPlaying()) source.Play();
    if (source.volume == 0 && source.IsPlaying()) source.Stop();
}

}  // namespace busline
