#pragma once

#include <string_view>
#include <vector>

#include "game/effects/sound.h"

namespace busline {

/// One piece of a rain: it falls, sways and spins in real time, and hides itself below `deactivateY`.
class FallingPiece : public UiComponent {
public:
    float deactivateY = 0;

    /// Begins a flight from where the piece stands.
    void Initialize(float fall, float rotation, float sideAmount, float sideSpeed);

private:
    void OnFrame() override;

    float fallSpeed = 0;
    float rotationSpeed = 0;
    float sideMovementAmount = 0;
    float sideMovementSpeed = 0;
    float timeOffset = 0;
    Vec2 startPosition{0};
};

/// Lets a pool of pieces, its own children, fall across the interface. Lengths are canvas units.
class PieceRain : public Component {
public:
    float rainDuration = 3;  ///< Seconds over which the pieces are released.
    float spawnWidth = 0;
    float spawnHeightAbove = 0;
    float fallSpeed = 0;
    float fallSpeedVariation = 0;
    float rotationSpeed = 0;  ///< Degrees a second.
    float sideMovementAmount = 0;
    float sideMovementSpeed = 0;  ///< Radians a second.
    int poolSize = 0;
    Ref<AudioSource> audioSource;
    float soundVolume = 0;

    /// Pieces are still being released; those of a finished rain may yet be falling.
    bool IsRaining() const { return spawner.IsRunning(); }

protected:
    /// One rain.
    struct Shower {
        int count = 0;
        fx::Range scale;
        float rotationVariation = 0;
        ClipPtr sound;
        fx::Range pitch;
        int soundInterval = 1;  ///< Every so many pieces.
    };

    explicit PieceRain(std::string_view logName) : logName(logName) {}

    /// Gives the size of the pool.
    size_t FillPool();
    /// Ignored while it is raining.
    void StartRain(Shower shower);
    /// Whatever is falling vanishes.
    void StopRain();

private:
    /// A new child for the pool, if there is anything to make one of.
    virtual FallingPiece* MakePiece(size_t index) = 0;
    virtual void OnReleased(FallingPiece& /*piece*/) {}

    void OnDisable() override { StopRain(); }
    Routine Rain(Shower shower);
    void Release(const Shower& shower);
    FallingPiece* TakeFreePiece();
    FallingPiece* GrowPool();

    std::string_view logName;
    std::vector<Ref<FallingPiece>> pool;
    RoutineHandle spawner;
};

}  // namespace busline
