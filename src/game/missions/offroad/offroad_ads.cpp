/*
 * Supplies the off-road run's side of the double coins offer: its log texts, the request for an
 * ad, and the reactions to failure and to a multiplied payout. The pending coins live in the base
 * class and are read through GetPendingCoins. A request without a mediation manager and an ad that
 * fails to display both end by enabling the watch button again.
 */
#include "game/missions/offroad/offroad_ads.h"

#include "game/missions/offroad/offroad_mission_summary_ui.h"
#include "game/playerdata/ads/mediation_ads_manager.h"

namespace busline {

const DoubleCoinsOffer::Wording& offroadads::Words() const {
    static constexpr Wording kWords{.noButton = "❌ btnWatchAd not assigned in Inspector! Ad feature will not work.",
                                    .buttonReady = "✅ Watch Ad button setup complete. Button: ",
                                    .tap = "🎬 User clicked Watch Ad button",
                                    .lateTap = "Ad already watched or coins already given!",
                                    .secondReward = "⚠️ Ad already rewarded! Ignoring duplicate call.",
                                    .plainPayout = "User closed without watching ad - giving normal coins: "};
    // The texts are static, so the returned reference stays valid after the call.
    return kWords;
}

void offroadads::RequestAd() {
    if (MediationAdsManager::Instance()) return ShowMediationAd();
    Log::Error("[RewardAdManager] The ads-mediation manager is missing.");
    ReEnableWatchAdButton();
}

void offroadads::OnMediationRewardedAdFailed() {
    Log::Warning("[RewardAdManager] ⚠️ Rewarded ad failed to display");
    ReEnableWatchAdButton();
}

void offroadads::OnCoinsMultiplied(int plainCoins) {
    // The pending amount is read here as the multiplied one, so the plain amount has to come in as
    // an argument.
    Log::Info("[RewardAdManager] 🎉 Ad completed! Coins multiplied: {} → {}", plainCoins, GetPendingCoins());
    Log::Info("[RewardAdManager] ✅ Multiplied coins ({}) added to player account", GetPendingCoins());
    if (summaryUI) summaryUI->UpdateCoinsDisplay(GetPendingCoins(), bonusText);
}

}  // namespace busline
