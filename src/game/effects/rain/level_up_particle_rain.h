#pragma once

#include "engine/ui/image.h"
#include "game/effects/fireworks.h"
#include "game/effects/rain/piece_rain.h"

namespace busline {

class LevelUpParticleItem : public FallingPiece {
public:
    LevelUpParticleItem() { deactivateY = -700; }
};

/// A shower of confetti. The pieces come from the templates, else from the sprites, else they are plain discs.
class LevelUpParticleRain : public PieceRain {
public:
    LevelUpParticleRain();

    std::vector<ObjectTemplate> particlePrefabs;
    std::vector<SpritePtr> particleSprites;
    int numberOfParticles = 50;
    bool useRandomColors = true;
    std::vector<Color> particleColors{fx::kPartyColors.begin(), fx::kPartyColors.end()};
    float rotationVariation = 180;
    float minSize = 0.5f;
    float maxSize = 1.5f;
    ClipPtr particleSpawnSound;
    int soundInterval = 5;  ///< Every so many pieces.

    void StartParticleRain();
    void StopParticleRain() { StopRain(); }

private:
    void OnCreate() override;
    FallingPiece* MakePiece(size_t index) override;
    void OnReleased(FallingPiece& piece) override;
};

}  // namespace busline
