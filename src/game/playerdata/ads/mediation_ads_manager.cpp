/*
 * Starts the mediation SDK, then keeps one rewarded ad object in use, loading it again after a
 * close or a failed display. OnStart runs InitializeMediation, which goes on to CreateRewardedAd
 * on success. The handlers attached there turn the network's callbacks into the static success and
 * failure events that callers listen to. isSDKInitialized and rewardedAd record how far the start
 * got, so a showing requested too early is answered with a failure event.
 */
#include "game/playerdata/ads/mediation_ads_manager.h"

#include "engine/core/scene.h"
#include "game/playerdata/links/online_settings.h"

namespace busline {

void MediationAdsManager::OnCreate() {
    if (!ClaimAcrossLoads())
        Log::Warning("[MediationAds] Duplicate instance destroyed on: {}", Owner().GetScene().Name());
}

Routine MediationAdsManager::InitializeMediation() {
    Log::Info("[MediationAds] Initializing...");
    // Values set on the component win, and the settings fill in what was left empty. Both must be
    // settled before Initialize and CreateRewardedAd read them.
    if (appKey.empty()) appKey = onlineSettings->mediationAppKey;
    if (rewardedAdUnitId.empty()) rewardedAdUnitId = onlineSettings->mediationAdUnitId;
    MediationNetwork::Get().ValidateIntegration();
    const Operation<> start = MediationNetwork::Get().Initialize(appKey);
    co_await start;

    // A failed start ends the routine with rewardedAd still null, so IsRewardedAdReady stays false
    // and ShowRewardedAd keeps raising OnRewardedAdFailed.
    isSDKInitialized = start.Succeeded();
    if (!isSDKInitialized) {
        Log::Error("[MediationAds] SDK initialization failed: {}", start.Error());
        co_return;
    }
    Log::Info("[MediationAds] SDK initialized");
    CreateRewardedAd();
}

void MediationAdsManager::CreateRewardedAd() {
    Log::Info("[MediationAds] Creating the rewarded ad for unit '{}'", rewardedAdUnitId);
    rewardedAd = MediationNetwork::Get().CreateRewardedAd(rewardedAdUnitId);
    // The handlers are attached before the first load at the end, so its outcome cannot be missed.
    // A failed load is logged without a retry; the next attempt comes with a later LoadRewardedAd
    // call, such as the one in ShowRewardedAd.
    rewardedAd->Loaded.Add(this, [this] { Log::Info("[MediationAds] Rewarded ad loaded: {}", rewardedAd->UnitId()); });
    rewardedAd->LoadFailed.Add(
        this, [](const std::string& error) { Log::Error("[MediationAds] Rewarded ad failed to load: {}", error); });
    rewardedAd->Displayed.Add(this, [] { Log::Info("[MediationAds] Rewarded ad displayed"); });
    rewardedAd->DisplayFailed.Add(this, &MediationAdsManager::RewardedOnAdDisplayFailedEvent);
    rewardedAd->Clicked.Add(this, [] { Log::Info("[MediationAds] Rewarded ad clicked"); });
    rewardedAd->Closed.Add(this, &MediationAdsManager::RewardedOnAdClosedEvent);
    rewardedAd->Rewarded.Add(this, [](const AdReward& reward) {
        Log::Info("[MediationAds] REWARD GRANTED! Amount: {}, Name: {}", reward.amount, reward.name);
        OnRewardedAdSuccess.Raise();
    });
    LoadRewardedAd();
}

void MediationAdsManager::RewardedOnAdDisplayFailedEvent(const std::string& error) {
    Log::Error("[MediationAds] Rewarded ad failed to display: {}", error);
    OnRewardedAdFailed.Raise();
    LoadRewardedAd();
}

void MediationAdsManager::RewardedOnAdClosedEvent() {
    Log::Info("[MediationAds] Rewarded ad closed");
    // Closing says nothing about the reward, which has its own callback, so this just fetches the
    // next ad.
    LoadRewardedAd();
}

void MediationAdsManager::LoadRewardedAd() {
    if (!rewardedAd) return Log::Warning("[MediationAds] Cannot load - rewarded ad not created yet");
    Log::Info("[MediationAds] Loading rewarded ad...");
    rewardedAd->Load();
}

void MediationAdsManager::ShowRewardedAd() {
    if (IsRewardedAdReady()) {
        rewardedAd->Show();
        return Log::Info("[MediationAds] Showing rewarded ad");
    }
    Log::Warning("[MediationAds] {}", isSDKInitialized ? "Rewarded ad not ready" : "SDK not initialized yet");
    OnRewardedAdFailed.Raise();
    // Before the SDK is up there is no ad object to load. After that, a refused request also
    // starts a load, so that a later one can succeed.
    if (isSDKInitialized) LoadRewardedAd();
}

void MediationAdsManager::ShowInterstitial() const {
    Log::Warning("[MediationAds] {}",
                 isSDKInitialized ? "Interstitial not ready - continuing without ad" : "SDK not initialized yet");
    OnInterstitialClosed.Raise();
}

void MediationAdsManager::LoadInterstitialAd() const {
    Log::Warning("[MediationAds] Cannot load - ad object not created yet");
}

}  // namespace busline
