/*
 * Runs a rain from a pool of reusable pieces. The Rain routine releases them at even intervals,
 * and each piece then moves itself until it drops below its limit and switches its object off.
 * That inactive state is the sole mark of a free piece, so nothing has to be handed back to the
 * pool.
 */
#include "game/effects/rain/piece_rain.h"

#include "engine/core/core.h"

namespace busline {

void FallingPiece::Initialize(float fall, float rotation, float sideAmount, float sideSpeed) {
    fallSpeed = fall;
    rotationSpeed = rotation;
    sideMovementAmount = sideAmount;
    sideMovementSpeed = sideSpeed;
    timeOffset = Random().Range(0, 100);
    // The sway swings around this x, so the piece must be in place before the call, as Release
    // sees to.
    startPosition = Transform().AnchoredPosition();
}

void FallingPiece::OnFrame() {
    const float y = Transform().AnchoredPosition().y - fallSpeed * Time::RealDelta();
    const float sway = std::sin((static_cast<float>(Time::RealNow()) + timeOffset) * sideMovementSpeed);
    Transform().SetAnchoredPosition({startPosition.x + sideMovementAmount * sway, y});
    fx::Spin(Owner(), rotationSpeed * Time::RealDelta());
    if (y < deactivateY) Owner().SetActive(false);
}

size_t PieceRain::FillPool() {
    // Stops as soon as no piece can be made, which would otherwise loop for ever.
    while (std::ssize(pool) < poolSize && GrowPool()) {
    }
    return pool.size();
}

void PieceRain::StartRain(Shower shower) {
    if (!IsRaining()) spawner = Start(Rain(std::move(shower)));
}

void PieceRain::StopRain() {
    spawner.Stop();
    for (const auto& piece : pool) SetActive(piece, false);
}

Routine PieceRain::Rain(Shower shower) {
    for (int i = 0; i < shower.count; ++i) {
        Release(shower);
        if (i % std::max(1, shower.soundInterval) == 0) {
            Play(fx::Cue{soundVolume, shower.pitch}, audioSource, shower.sound);
        }
        // With 3 seconds and 50 pieces this waits 0.06 seconds; a count of zero never reaches the
        // division.
        co_await RealSeconds(rainDuration / static_cast<float>(shower.count));
    }
    Log::Info("[{}] Rain complete!", logName);
}

void PieceRain::Release(const Shower& shower) {
    FallingPiece* piece = TakeFreePiece();
    if (!piece) return;
    piece->Transform().SetAnchoredPosition({fx::Spread(spawnWidth / 2), spawnHeightAbove});
    piece->Owner().SetLocalEuler({0, 0, Random().Range(0, 360)});
    piece->Owner().SetLocalScale(shower.scale.Draw());
    // Runs while the piece is still hidden, so its new look is there from the first visible frame.
    OnReleased(*piece);
    piece->Owner().SetActive(true);
    const float fall = fallSpeed + fx::Spread(fallSpeedVariation);
    piece->Initialize(fall, rotationSpeed + fx::Spread(shower.rotationVariation), sideMovementAmount,
                      sideMovementSpeed);
}

FallingPiece* PieceRain::TakeFreePiece() {
    for (const auto& piece : pool) {
        if (piece && !piece->Owner().IsActiveSelf()) return piece;
    }
    // All pieces are in use, so the pool grows past `poolSize`, which is a starting size and no
    // limit.
    FallingPiece* added = GrowPool();
    if (added) Log::Info("[{}] Pool expanded", logName);
    return added;
}

FallingPiece* PieceRain::GrowPool() {
    FallingPiece* piece = MakePiece(pool.size());
    if (!piece) return nullptr;
    piece->Owner().SetActive(false);
    return pool.emplace_back(piece);
}

}  // namespace busline
