/*
 * Feeds the double-coins offer from two ad networks: the mediation ad if it is ready, otherwise
 * the fallback ad created here. RequestAd makes that choice, and a mediation ad that fails while
 * showing gets the fallback as a second chance through OnMediationRewardedAdFailed. If the
 * fallback cannot be shown either, the watch button is enabled again. lastAdSource remembers which
 * network was tried last, for the log in OnCoinsMultiplied, and fallbackLoading keeps two fallback
 * loads from overlapping.
 */
#include "game/playerdata/ads/reward_ad_manager.h"

#include "game/missions/summary/mission_summary_ui.h"
#include "game/playerdata/ads/mediation_ads_manager.h"
#include "game/playerdata/links/online_settings.h"

namespace busline {
namespace {

// Indexed by the value of AdSource, so the order must follow the enum: Mediation is 2 and picks
// the third name.
constexpr std::array kSourceNames = {"None", "Fallback", "Mediation"};

}  // namespace

const DoubleCoinsOffer::Wording& RewardAdManager::Words() const {
    static constexpr Wording kWords{.noButton = "❌ btnWatchAd not assigned in Inspector!",
                                    .buttonReady = "✅ Watch Ad button setup. Button: ",
                                    .tap = "👆 Watch Ad button tapped",
                                    .lateTap = "Already rewarded — ignoring tap.",
                                    .secondReward = "⚠️ Reward already given! Ignoring duplicate.",
                                    .plainPayout = "Giving normal coins (no ad watched): "};
    return kWords;
}

void RewardAdManager::OnCreate() {
    if (ClaimAcrossLoads()) return CreateFallbackAd();
    // A copy with neither reference hands over nothing, which keeps the survivor's own from being
    // overwritten with empty ones. Having one is enough for both to be copied, the other as empty.
    if (!btnWatchAd && !summaryUI) return;
    Instance()->btnWatchAd = btnWatchAd;
    Instance()->summaryUI = summaryUI;
    // The survivor's OnStart wired the button it had then, so the one just handed over needs its
    // own setup.
    Instance()->SetupWatchAdButton();
}

void RewardAdManager::OnStart() {
    SetupWatchAdButton();
    MobileAdsNetwork::Get().Initialize().WhenDone(this, [this](const Operation<>& start) {
        if (start.Succeeded()) Log::Info("[RewardAdManager] Fallback network ready");
        // The load is requested whatever the outcome of the start; success merely adds a log line.
        LoadFallbackRewardedAd();
    });
}

void RewardAdManager::ResetForNextMission() {
    DoubleCoinsOffer::ResetForNextMission();
    lastAdSource = AdSource::None;
    if (!rewardedAd->IsReady()) LoadFallbackRewardedAd();
}

void RewardAdManager::RequestAd() {
    if (!TryShowMediationAd()) TryShowFallbackAd();
}

bool RewardAdManager::TryShowMediationAd() {
    const MediationAdsManager* mediation = MediationAdsManager::Instance();
    if (!mediation || !mediation->IsRewardedAdReady()) {
        Log::Warning("[RewardAdManager] Mediation {}; using the fallback.",
                     mediation ? "ad not ready" : "network unavailable");
        return false;
    }
    // Noted before the ad is shown: if the showing fails, TryShowFallbackAd writes Fallback later,
    // and that value must be the one that stays.
    lastAdSource = AdSource::Mediation;
    Log::Info("[RewardAdManager] Showing the mediation ad");
    ShowMediationAd();
    return true;
}

void RewardAdManager::OnMediationRewardedAdFailed() {
    Log::Warning("[RewardAdManager] Mediation ad failed while showing; using the fallback.");
    TryShowFallbackAd();
}

void RewardAdManager::TryShowFallbackAd() {
    if (!rewardedAd->IsReady()) {
        Log::Error("[RewardAdManager] Both ad networks are unavailable.");
        return ReEnableWatchAdButton();
    }
    lastAdSource = AdSource::Fallback;
    Log::Info("[RewardAdManager] Showing the fallback ad");
    rewardedAd->Show();
}

void RewardAdManager::OnCoinsMultiplied(int plainCoins) {
    Log::Info("[RewardAdManager] ✅ Coins multiplied via {}: {} → {}", kSourceNames[static_cast<size_t>(lastAdSource)],
              plainCoins, GetPendingCoins());
    if (summaryUI) summaryUI->UpdateCoinsDisplay(GetPendingCoins(), bonusText);
}

void RewardAdManager::CreateFallbackAd() {
    if (fallbackAdUnitId.empty()) fallbackAdUnitId = onlineSettings->fallbackAdUnitId;
    rewardedAd = MobileAdsNetwork::Get().CreateRewardedAd(fallbackAdUnitId);
    rewardedAd->Loaded.Add(this, [this] {
        // Both outcomes of a load clear the flag. If one did not, LoadFallbackRewardedAd would
        // return early from then on.
        fallbackLoading = false;
        Log::Info("[RewardAdManager] Fallback ad loaded");
    });
    rewardedAd->LoadFailed.Add(this, [this](const std::string& error) {
        fallbackLoading = false;
        Log::Warning("[RewardAdManager] Fallback ad failed to load: {}", error);
    });
    rewardedAd->Rewarded.Add(this, [this](const AdReward& reward) {
        Log::Info("[RewardAdManager] Fallback reward: {} {}", reward.amount, reward.name);
        OnRewardEarned();
    });
    rewardedAd->Closed.Add(this, [this] {
        Log::Info("[RewardAdManager] Fallback ad closed");
        LoadFallbackRewardedAd();
    });
    rewardedAd->DisplayFailed.Add(this, [this](const std::string& error) {
        Log::Warning("[RewardAdManager] Fallback ad failed to show: {}. Both ad networks are unavailable.", error);
        // No further network is left to try, so the player gets the button back.
        ReEnableWatchAdButton();
    });
}

void RewardAdManager::LoadFallbackRewardedAd() {
    // The exchange sets the flag and returns its old value: the first call sees false and loads,
    // while a second one during that load sees true and leaves.
    if (std::exchange(fallbackLoading, true)) return;
    Log::Info("[RewardAdManager] Loading the fallback ad...");
    rewardedAd->Load();
}

}  // namespace busline
