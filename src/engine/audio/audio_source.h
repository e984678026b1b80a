#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playhead.h"
#include "engine/core/scene_object.h"

namespace busline {

/// The volume slider that a sound answers to.
enum class SoundGroup { Effects, Music };

/// Plays a clip, and one-shots over it, until it is disabled. Its fields may change while it plays.
/// It keeps time by the engine's real time, so it behaves the same without a sound device.
class AudioSource : public Component {
public:
    ClipPtr clip;  ///< Another one counts from the next `Play`.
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

    /// From the beginning. A source that is disabled stays silent.
    void Play();
    void Pause();
    void Resume();
    /// Also cuts the one-shots.
    void Stop();
    /// The shot keeps the pitch that the source has now. An empty clip is skipped.
    void PlayOneShot(const ClipPtr& shot, float volumeScale = 1);
    /// The clip or any one-shot.
    bool IsPlaying() const;

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool MaySound() const { return IsEnabled() && Owner().IsActive(); }

    std::optional<Playhead> playhead;
    std::vector<Playhead> shots;
    bool isPaused = false;
};

/// The player's ears: the newest enabled one counts.
class AudioListener : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

namespace Audio {

/// Sounds that nothing owns. `Play` is for the interface, so it ignores the pause. An empty clip is skipped.
void Play(const ClipPtr& clip, float volume = 1, float pitch = 1);
void PlayAt(const ClipPtr& clip, Vec3 position, float volume = 1);

float GroupVolume(SoundGroup group);
void SetGroupVolume(SoundGroup group, float volume);
bool IsPaused();
void SetPaused(bool paused);

}  // namespace Audio
}  // namespace busline
