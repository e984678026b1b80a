#pragma once

#include "engine/core/core.h"
#include "engine/ui/button.h"

namespace busline {

/// Holds a mission's coins until its result screen closes, and pays them exactly once: multiplied if the player
/// watches an ad, else plain. Each kind of mission says where the ad comes from and where the new amount is shown.
class DoubleCoinsOffer : public Component {
public:
    Ref<Button> btnWatchAd;
    int coinMultiplier = 2;
    std::string bonusText = "(2x Bonus!)";

    void SetPendingCoins(int coins);
    /// Fades the button in and sets it pulsing.
    void ActivateWatchAdButton();
    void HideWatchAdButton();
    void OnWatchAdButtonClicked();
    void GiveNormalCoinsIfNotWatched();
    virtual void ResetForNextMission();

    bool HasWatchedAd() const { return adWatched; }
    bool CoinsAlreadyGiven() const { return coinsAlreadyGiven; }
    int GetPendingCoins() const { return pendingCoins; }
    int GetFinalCoinsGiven() const { return coinsAlreadyGiven ? pendingCoins : 0; }

protected:
    /// The log lines that each offer words in its own way.
    struct Wording {
        std::string_view noButton;
        std::string_view buttonReady;  ///< Ahead of the button's name.
        std::string_view tap;
        std::string_view lateTap;
        std::string_view secondReward;
        std::string_view plainPayout;  ///< Ahead of the amount.
    };

    /// Binds the button and leaves it invisible.
    void SetupWatchAdButton();
    void ReEnableWatchAdButton();
    /// Asks the mediation network, which must have its manager. A reward is paid; a failure goes to the offer.
    void ShowMediationAd();
    void OnRewardEarned();

private:
    virtual const Wording& Words() const = 0;
    /// The player tapped, and the button is locked meanwhile.
    virtual void RequestAd() = 0;
    virtual void OnMediationRewardedAdFailed() = 0;
    /// `GetPendingCoins()` has just been paid in place of `plainCoins`.
    virtual void OnCoinsMultiplied(int plainCoins) = 0;

    void OnStart() override { SetupWatchAdButton(); }
    void LeaveMediation();
    void Pay();
    /// Active, but transparent and of no size.
    void TuckButtonAway(bool interactable);

    int pendingCoins = 0;
    bool adWatched = false;
    bool coinsAlreadyGiven = false;
};

}  // namespace busline
