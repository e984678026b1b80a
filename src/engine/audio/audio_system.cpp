/*
 * Moves playheads on by real time and gathers the audible ones, with their gain and direction, in
 * `heard`. Each update drops what has ended, advances the sources and then the loose sounds, and
 * raises `Mixed` so that an output can play the result. Streams bypass this list: the output takes
 * their samples itself, or they are used up here when there is none.
 */
#include "engine/audio/audio_system.h"

#include "engine/core/clock.h"

namespace busline {
namespace {

// Quieter sounds are not handed to the output, but they still keep time and return at the right
// place.
constexpr float kQuietest = 0.001f;
constexpr float kLooseMinDistance = 15;
constexpr float kLooseMaxDistance = 300;

/// Falls with the distance, and on to nothing at the far end.
float Falloff(float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1;
    // Example with 5 and 100 as limits: at 50, out is 45 / 95 = 0.47, so the gain is 0.1 * (1 -
    // 0.22) = 0.078.
    const float out = distance >= maxDistance ? 1 : InverseLerp(minDistance, maxDistance, distance);
    return minDistance / distance * (1 - out * out);
}

}  // namespace

Playhead AudioSystem::Begin(ClipPtr clip, float volume, float pitch) {
    // A fresh id for each start makes the output treat a replayed clip as a new sound.
    return {.id = ++lastId, .clip = std::move(clip), .volume = volume, .pitch = pitch};
}

void AudioSystem::Watch(AudioSource& source) {
    // A source listed twice would be advanced twice a frame and run at double speed.
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.emplace_back(source);
}

void AudioSystem::PlayLoose(Playhead playhead, std::optional<Vec3> position) {
    looseSounds.push_back({std::move(playhead), position});
}

void AudioSystem::Update() {
    heard.clear();
    // Must come before the loop, which follows each pointer unchecked: this drops destroyed
    // sources along with idle ones.
    std::erase_if(sources, [](const auto& source) { return !source || (!source->playhead && source->shots.empty()); });
    for (AudioSource* source : sources) Advance(*source);
    std::erase_if(looseSounds, [this](LooseSound& sound) { return !Advance(sound); });

    std::erase_if(streams, [](const auto& stream) { return stream.expired(); });
    if (Mixed.HandlerCount() == 0) UseUpStreams();
    Mixed.Raise();
}

void AudioSystem::Advance(AudioSource& source) {
    // A paused source neither advances nor enters `heard`, so the output frees its voice and later
    // starts it at the same spot.
    if (source.isPaused || (isPaused && !source.ignoresGlobalPause)) return;
    Placement placement = Place(source.Owner().Position(), source.spatialBlend, source.minDistance, source.maxDistance);
    placement.gain *= source.mute ? 0 : Clamp01(source.volume) * Volume(source.group);

    if (source.playhead) {
        // The clip follows the source's pitch each frame, while shots keep the one they began
        // with.
        source.playhead->pitch = source.pitch;
        if (!Advance(*source.playhead, placement, source.loop)) source.playhead.reset();
    }
    std::erase_if(source.shots, [&](Playhead& shot) { return !Advance(shot, placement, false); });
}

bool AudioSystem::Advance(LooseSound& sound) {
    // Sounds with a place in the world wait out the pause; returning true keeps them in the list.
    if (sound.position && isPaused) return true;
    Placement placement =
        sound.position ? Place(*sound.position, 1, kLooseMinDistance, kLooseMaxDistance) : Placement{};
    placement.gain *= Volume(SoundGroup::Effects);
    return Advance(sound.playhead, placement, false);
}

bool AudioSystem::Advance(Playhead& playhead, const Placement& placement, bool loops) {
    // Time moves on before loudness is looked at, so an inaudible sound ends when it should.
    if (!playhead.Advance(Time::RealDelta(), loops)) return false;
    const float gain = placement.gain * playhead.volume;
    if (gain > kQuietest && playhead.pitch > 0) heard.push_back({playhead, gain, loops, placement.direction});
    return true;
}

AudioSystem::Placement AudioSystem::Place(Vec3 position, float spatialBlend, float minDistance,
                                          float maxDistance) const {
    if (spatialBlend <= 0 || listeners.empty()) return {};
    const SceneObject& ears = listeners.back()->Owner();
    // Turned into the listener's own axes, so that x tells how far the sound is to one side.
    const Vec3 offset = ears.InverseTransformDirection(position - ears.Position());
    const float distance = Length(offset);
    // A sound close by surrounds the listener; otherwise it would leap from ear to ear.
    const float focus = Clamp01(spatialBlend) * InverseLerp(0, minDistance, distance);
    // The blend mixes full volume with the falloff: a falloff of 0.2 at blend 0.5 gives 0.6.
    return {Lerp(1, Falloff(distance, minDistance, maxDistance), spatialBlend), Normalized(offset) * focus};
}

void AudioSystem::UseUpStreams() {
    for (const auto& held : streams) {
        const auto stream = held.lock();
        if (!stream || stream->isPaused) continue;
        stream->Take(RoundToInt(Time::RealDelta() * static_cast<float>(stream->SampleRate())));
        // No device holds anything, so what was taken counts as heard at once and `HasEnded` can
        // come true.
        stream->SetPlayedOut();
    }
}

}  // namespace busline
