#pragma once

#include <cstdint>

#include "engine/core/statics.h"

namespace busline {

/// The running engine's time. The frame loop advances it; the game reads it through `Time`.
struct Clock {
    double gameTime = 0;
    double realTime = 0;
    double physicsTime = 0;  ///< Game time at the end of the last physics step.
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    int64_t frame = 0;
    bool inPhysicsStep = false;
    bool inDrawing = false;  ///< The frame's own drawing, which follows its layout with nothing in between.
};

extern Static<Clock> engineClock;

/// All in seconds. Game time follows the time scale; real time does not, so it runs on through a pause.
namespace Time {

inline float Now() { return static_cast<float>(engineClock->gameTime); }
inline float RealNow() { return static_cast<float>(engineClock->realTime); }

/// The game time that this frame covers, or the step's length inside a physics step.
inline float Delta() { return engineClock->inPhysicsStep ? engineClock->physicsStep : engineClock->gameDelta; }
inline float RealDelta() { return engineClock->realDelta; }

inline int64_t Frame() { return engineClock->frame; }

/// 0 pauses the game. A change counts from the next frame.
inline float Scale() { return engineClock->scale; }
inline void SetScale(float scale) { engineClock->scale = scale > 0 ? scale : 0; }

inline float PhysicsStep() { return engineClock->physicsStep; }
inline void SetPhysicsStep(float seconds) { engineClock->physicsStep = seconds > 0.001f ? seconds : 0.001f; }

/// How far the frame lies past the last physics step, as a fraction of a step.
inline float PhysicsBlend() {
    return static_cast<float>(engineClock->gameTime - engineClock->physicsTime) / engineClock->physicsStep;
}

}  // namespace Time
}  // namespace busline
