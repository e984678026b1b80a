#pragma once

#include "engine/core/core.h"
#include "kits/services/ad_network.h"

namespace busline {

/// Keeps a rewarded ad of the mediation network loaded, and publishes how each showing ends.
class MediationAdsManager : public Singleton<MediationAdsManager> {
public:
    // Empty: those in the settings.
    std::string appKey;
    std::string rewardedAdUnitId;

    /// Subscribe just before `ShowRewardedAd`. An ad that is closed early raises neither.
    static inline StaticEvent<> OnRewardedAdSuccess;
    static inline StaticEvent<> OnRewardedAdFailed;
    static inline StaticEvent<> OnInterstitialClosed;

    bool IsRewardedAdReady() const { return rewardedAd && rewardedAd->IsReady(); }
    /// Raises `OnRewardedAdFailed` at once when there is nothing to show.
    void ShowRewardedAd();
    void LoadRewardedAd();

    /// The game has no interstitial unit: these only say so, and let whoever waits for one go on.
    void ShowInterstitial() const;
    void LoadInterstitialAd() const;

private:
    void OnCreate() override;
    void OnStart() override { Start(InitializeMediation()); }
    Routine InitializeMediation();
    void CreateRewardedAd();
    void RewardedOnAdDisplayFailedEvent(const std::string& error);
    void RewardedOnAdClosedEvent();

    bool isSDKInitialized = false;
    std::unique_ptr<RewardedAd> rewardedAd;
};

}  // namespace busline
