#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"

namespace busline {

/// The volume slider that a sound answers to.
enum class SoundGroup { Effects, Music };

/// Plays a clip, and one-shots over it, until it is disabled. Its fields may change while it plays.
/// It keeps time by the engine's real time, so it behaves the same without a sound device.
class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    SoundGroup group = SoundGroup::Effects;
    float spatialBlend = 0;  ///< 0 sounds the same everywhere; 1 comes from the object.
    float minDistance = 5;   ///< At full volume up to here.
    float maxDistance = 100;
    bool ignoresGlobalPause = false;

    void Play();
    void Pause();
    void Resume();
    /// Also cuts the one-shots.
    void Stop();
    /// An empty clip is skipped.
    void PlayOneShot(const ClipPtr& shot, float volumeScale = 1);
    /// The clip or any one-shot.
    bool IsPlaying() const;
};

/// The player's ears: the newest enabled one counts.
class AudioListener : public Component {};

namespace Audio {

/// Sounds that nothing owns. An empty clip is skipped.
void Play(const ClipPtr& clip, float volume = 1, float pitch = 1);
void PlayAt(const ClipPtr& clip, Vec3 position, float volume = 1);

float GroupVolume(SoundGroup group);
void SetGroupVolume(SoundGroup group, float volume);
bool IsPaused();
void SetPaused(bool paused);

}  // namespace Audio
}  // namespace busline
