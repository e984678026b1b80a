/*
 * A mission's coins wait in pendingCoins until one of two paths pays them: OnRewardEarned after an
 * ad, or GiveNormalCoinsIfNotWatched without one. Both end in Pay, and coinsAlreadyGiven shuts out
 * a second payment until SetPendingCoins or ResetForNextMission clears it.
 */
#include "game/playerdata/ads/double_coins_offer.h"

#include "engine/tween/tween.h"
#include "game/playerdata/ads/mediation_ads_manager.h"
#include "game/playerdata/ads/unpaid_coins.h"
#include "game/playerdata/live/live_data_manager.h"

namespace busline {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kPulseTime = 0.5f;
constexpr float kPulseScale = 1.15f;

}  // namespace

void DoubleCoinsOffer::SetupWatchAdButton() {
    if (!btnWatchAd) return Log::Error("[RewardAdManager] {}", Words().noButton);
    // Clearing first keeps a repeated setup from leaving two handlers, but it also drops any that
    // others have added.
    btnWatchAd->Clicked.Clear();
    btnWatchAd->Clicked.Add(this, &DoubleCoinsOffer::OnWatchAdButtonClicked);
    Log::Info("[RewardAdManager] {}{}", Words().buttonReady, btnWatchAd->Owner().Name());
    btnWatchAd->Owner().GetOrAdd<CanvasGroup>().alpha = 0;
    btnWatchAd->interactable = false;
}

void DoubleCoinsOffer::SetPendingCoins(int coins) {
    adWatched = coinsAlreadyGiven = false;
    pendingCoins = coins;
    HoldUnpaidCoins(coins);
    Log::Info("[RewardAdManager] Pending coins set to: {}", coins);
}

void DoubleCoinsOffer::ActivateWatchAdButton() {
    if (!btnWatchAd) return;
    TuckButtonAway(true);
    SceneObject* button = &btnWatchAd->Owner();
    Tween::Fade(button, 1, kFadeTime).With(Ease::Linear).InRealTime().Then([button] {
        button->SetLocalScale(1);
        // Pulses between 1 and 1.15 without end, until HideWatchAdButton or TuckButtonAway cancels
        // it.
        Tween::Scale(button, kPulseScale, kPulseTime).With(Ease::InOutSine).InRealTime().PingPong();
    });
    Log::Info("[RewardAdManager] ✅ Watch Ad button pulsing");
}

void DoubleCoinsOffer::HideWatchAdButton() {
    if (!btnWatchAd) return;
    SceneObject* button = &btnWatchAd->Owner();
    Tween::CancelAll(button);
    Tween::Fade(button, 0, kFadeTime).With(Ease::InQuad).InRealTime().Then([button] { button->SetActive(false); });
    Log::Info("[RewardAdManager] Watch Ad button hidden");
}

void DoubleCoinsOffer::ReEnableWatchAdButton() {
    if (btnWatchAd) btnWatchAd->interactable = true;
}

void DoubleCoinsOffer::TuckButtonAway(bool interactable) {
    SceneObject& button = btnWatchAd->Owner();
    button.SetActive(true);
    btnWatchAd->interactable = interactable;
    // A hide that is still fading would switch the button off again at its end, so it is cancelled
    // before the new values are set.
    Tween::CancelAll(&button);
    button.GetOrAdd<CanvasGroup>().alpha = 0;
    button.SetLocalScale(0);
}

void DoubleCoinsOffer::OnWatchAdButtonClicked() {
    if (coinsAlreadyGiven) return Log::Info("[RewardAdManager] {}", Words().lateTap);
    Log::Info("[RewardAdManager] {}", Words().tap);
    // Locked until ReEnableWatchAdButton or a new activation, so repeated taps cannot ask for
    // several ads.
    if (btnWatchAd) btnWatchAd->interactable = false;
    RequestAd();
}

void DoubleCoinsOffer::ShowMediationAd() {
    // The events belong to the manager class and not to one offer. Leaving first keeps a second
    // request from registering this offer twice.
    LeaveMediation();
    MediationAdsManager::OnRewardedAdSuccess.Add(this, [this] {
        LeaveMediation();
        OnRewardEarned();
    });
    MediationAdsManager::OnRewardedAdFailed.Add(this, [this] {
        // Leaving comes before the failure is reported: an offer that asks again from there adds
        // new handlers, which a later removal would take away.
        LeaveMediation();
        OnMediationRewardedAdFailed();
    });
    MediationAdsManager::Instance()->ShowRewardedAd();
}

void DoubleCoinsOffer::LeaveMediation() {
    MediationAdsManager::OnRewardedAdSuccess.Remove(this);
    MediationAdsManager::OnRewardedAdFailed.Remove(this);
}

void DoubleCoinsOffer::OnRewardEarned() {
    if (coinsAlreadyGiven) return Log::Warning("[RewardAdManager] {}", Words().secondReward);
    adWatched = true;
    // With 120 coins and a multiplier of 2, pendingCoins becomes 240 before Pay reads it, and
    // plainCoins keeps the 120 for the display.
    const int plainCoins = std::exchange(pendingCoins, RoundToInt(static_cast<double>(pendingCoins) * coinMultiplier));
    Pay();
    OnCoinsMultiplied(plainCoins);
    HideWatchAdButton();
}

void DoubleCoinsOffer::GiveNormalCoinsIfNotWatched() {
    if (coinsAlreadyGiven || pendingCoins <= 0) return;
    Log::Info("[RewardAdManager] {}{}", Words().plainPayout, pendingCoins);
    Pay();
}

void DoubleCoinsOffer::Pay() {
    // Set before the coins move, so anything that calls back in meanwhile finds them given.
    coinsAlreadyGiven = true;
    SettleUnpaidCoins();
    if (LiveDataManager* live = LiveDataManager::Instance()) live->ModifyCoins(pendingCoins);
}

void DoubleCoinsOffer::ResetForNextMission() {
    // An ad that was closed early has left its handlers behind, which would answer for another offer's ad.
    LeaveMediation();
    adWatched = coinsAlreadyGiven = false;
    // An amount not yet paid is dropped here, so GiveNormalCoinsIfNotWatched has to run before the
    // reset.
    pendingCoins = 0;
    if (btnWatchAd) TuckButtonAway(false);
    Log::Info("[RewardAdManager] State reset for next mission");
}

}  // namespace busline
