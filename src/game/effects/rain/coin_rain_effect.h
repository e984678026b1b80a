#pragma once

#include "game/effects/rain/piece_rain.h"

namespace busline {

class CoinRainItem : public FallingPiece {
public:
    CoinRainItem() { deactivateY = -600; }
};

/// A shower of coins across a result screen. It grants nothing.
class CoinRainEffect : public PieceRain {
public:
    CoinRainEffect();

    ObjectTemplate coinPrefab;
    int numberOfCoins = 40;
    ClipPtr coinSpawnSound;

    void StartCoinRain();
    void StopCoinRain() { StopRain(); }

private:
    void OnCreate() override;
    FallingPiece* MakePiece(size_t index) override;
};

}  // namespace busline
