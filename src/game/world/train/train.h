#pragma once

#include "engine/audio/audio_source.h"

namespace busline {

/// Runs its train along the world's x axis to a destination, where the train vanishes.
class TrainController : public Component {
public:
    Vec3 destination{0};  ///< Only x counts.
    float speed = 20;     ///< m/s.

    void StartMoving();
    bool IsMoving() const { return isMoving; }

private:
    void OnStart() override { LockToTrack(); }
    void OnFrame() override;
    void LockToTrack();

    bool isMoving = false;
};

/// The train's rumble swells while it nears the bus and fades while it leaves; close by, it sounds its horn once.
class TrainAudioHandler : public Component {
public:
    float audibleDistance = 200;
    float volumeSmoothSpeed = 2;
    float maxVolume = 1;
    float minVolume = 0;
    ClipPtr hornClip;
    float hornDistance = 50;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> player;
    Ref<AudioSource> audioSource;
    float previousDistance = kFloatMax;
    bool hornPlayed = false;
};

}  // namespace busline
