#pragma once

#include "game/playerdata/ads/double_coins_offer.h"

namespace busline {

class OffroadMissionSummaryUI;

/// The offer of the off-road run. It asks the mediation network only, and dies with its scene.
class offroadads : public Singleton<offroadads, DoubleCoinsOffer> {
public:
    Ref<OffroadMissionSummaryUI> summaryUI;

private:
    void OnCreate() override { Claim(); }
    const Wording& Words() const override;
    void RequestAd() override;
    void OnMediationRewardedAdFailed() override;
    void OnCoinsMultiplied(int plainCoins) override;
};

}  // namespace busline
