#pragma once

#include "game/playerdata/ads/double_coins_offer.h"
#include "kits/services/ad_network.h"

namespace busline {

class MissionSummaryUI;

/// The offer of the city routes: the mediation network first, then the fallback. It outlives its scene, and a later
/// copy hands it that scene's button and summary screen.
class RewardAdManager : public Singleton<RewardAdManager, DoubleCoinsOffer> {
public:
    enum class AdSource { None, Fallback, Mediation };

    Ref<MissionSummaryUI> summaryUI;
    std::string fallbackAdUnitId;  ///< Empty: the one in the settings.

    void ResetForNextMission() override;

private:
    void OnCreate() override;
    void OnStart() override;
    const Wording& Words() const override;
    void RequestAd() override;
    void OnMediationRewardedAdFailed() override;
    void OnCoinsMultiplied(int plainCoins) override;

    bool TryShowMediationAd();
    void TryShowFallbackAd();
    void CreateFallbackAd();
    void LoadFallbackRewardedAd();

    std::unique_ptr<RewardedAd> rewardedAd;
    bool fallbackLoading = false;
    AdSource lastAdSource = AdSource::None;
};

}  // namespace busline
