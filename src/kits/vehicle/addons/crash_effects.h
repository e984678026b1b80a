#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"

namespace busline {

/// The bang and the sparks of a crash. It sits on the object of the rigid body.
class CrashEffects : public Component {
public:
    ClipPtr sound;
    Ref<ParticleSystem> sparks;
    float leastImpact = 1.5f;  ///< m/s into the other surface.
    float fullImpact = 10;
    int mostSparks = 40;

private:
    void OnCollisionEnter(const Collision& collision) override;

    float quietUntil = 0;
};

}  // namespace busline
