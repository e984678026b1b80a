/*
 * Sets up a rain of coins on top of PieceRain: the constructor gives the inherited figures their
 * coin values, OnCreate fills the pool, and StartCoinRain starts a shower with the current
 * numberOfCoins.
 */
#include "game/effects/rain/coin_rain_effect.h"

#include "engine/core/log.h"

namespace busline {

CoinRainEffect::CoinRainEffect() : PieceRain("CoinRainEffect") {
    spawnWidth = 800;
    spawnHeightAbove = 400;
    fallSpeed = 300;
    fallSpeedVariation = 100;
    rotationSpeed = 360;
    sideMovementAmount = 50;
    sideMovementSpeed = 2;
    poolSize = 60;
    soundVolume = 0.3f;
}

void CoinRainEffect::OnCreate() {
    if (!coinPrefab) return Log::Error("[CoinRainEffect] coinPrefab is not assigned!");
    Log::Info("[CoinRainEffect] Initialized pool with {} coins", FillPool());
}

FallingPiece* CoinRainEffect::MakePiece(size_t) {
    // A template without a CoinRainItem gets one here; a missing template gives null.
    return coinPrefab ? &Instantiate(coinPrefab, &Owner()).GetOrAdd<CoinRainItem>() : nullptr;
}

void CoinRainEffect::StartCoinRain() {
    StartRain({.count = numberOfCoins,
               .scale = {0.8f, 1.2f},
               .sound = coinSpawnSound,
               .pitch = {0.9f, 1.2f},
               .soundInterval = 3});
}

}  // namespace busline
