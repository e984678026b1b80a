/*
 * Supplies the confetti for the rain that PieceRain runs. The constructor sets the motion,
 * OnCreate fills the pool through MakePiece, and StartParticleRain hands the base the values of
 * one shower. The base calls OnReleased just before it shows a piece, so a reused piece can get a
 * new colour for its next fall.
 */
#include "game/effects/rain/level_up_particle_rain.h"

#include "engine/core/log.h"

namespace busline {
namespace {

constexpr float kSpriteSize = 30;
constexpr float kDiscSize = 20;

}  // namespace

LevelUpParticleRain::LevelUpParticleRain() : PieceRain("LevelUpParticleRain") {
    spawnWidth = 900;
    spawnHeightAbove = 500;
    fallSpeed = 250;
    fallSpeedVariation = 80;
    rotationSpeed = 180;
    sideMovementAmount = 40;
    sideMovementSpeed = 2.5f;
    poolSize = 80;
    soundVolume = 0.2f;
}

void LevelUpParticleRain::OnCreate() {
    if (particlePrefabs.empty() && particleSprites.empty()) {
        Log::Warning("[LevelUpParticleRain] No prefabs or sprites assigned. Creating default particles.");
    }
    Log::Info("[LevelUpParticleRain] Initialized pool with {} particles", FillPool());
}

FallingPiece* LevelUpParticleRain::MakePiece(size_t index) {
    // A pool size of zero or less turns the effect off: neither FillPool nor a later request for a
    // spare piece gets anything.
    if (poolSize <= 0) return nullptr;
    if (!particlePrefabs.empty()) {
        return &Instantiate(Random().Pick(particlePrefabs), &Owner()).GetOrAdd<LevelUpParticleItem>();
    }
    SceneObject& piece = Owner().AddChild(fmt::format("Particle_{}", index));
    auto& image = piece.Add<Image>();
    image.isTouchTarget = false;
    if (particleSprites.empty()) {
        image.cornerRadius = kFullyRound;
    } else {
        image.sprite = Random().Pick(particleSprites);
    }
    // The shower's scale multiplies this: with 0.5 to 1.5, a 30-unit sprite shows at 15 to 45
    // units.
    RectOf(piece).SetSizeDelta(Vec2{image.sprite ? kSpriteSize : kDiscSize});
    return &piece.Add<LevelUpParticleItem>();
}

void LevelUpParticleRain::OnReleased(FallingPiece& piece) {
    auto* image = piece.Owner().Get<Image>();
    if (image && useRandomColors && !particleColors.empty()) image->color = Random().Pick(particleColors);
}

void LevelUpParticleRain::StartParticleRain() {
    StartRain({.count = numberOfParticles,
               .scale = {minSize, maxSize},
               .rotationVariation = rotationVariation,
               .sound = particleSpawnSound,
               .pitch = {1, 1.4f},
               .soundInterval = soundInterval});
}

}  // namespace busline
