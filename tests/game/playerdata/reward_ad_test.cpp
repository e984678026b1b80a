/*
 * Plays a summary screen's offer to double 120 coins against two scripted ad networks and checks
 * what reaches the saved balance. The fixture sets a script for each network, spawns the managers
 * and opens the screen; a test then taps, closes or restarts and reads the coins. The plain amount
 * is paid on closing, so right after a tap the balance is still zero unless an ad doubled it.
 */
#include <gmock/gmock.h>

#include "game/missions/summary/mission_summary_ui.h"
#include "game/playerdata/ads/mediation_ads_manager.h"
#include "game/playerdata/ads/reward_ad_manager.h"
#include "game/playerdata/ads/unpaid_coins.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/progress_keys.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using enum AdScript;

/// A summary screen that offers to double 120 coins.
struct Offer {
    Offer(AdScript mediation, AdScript fallback) {
        MediationNetwork::Get().script = mediation;
        MobileAdsNetwork::Get().script = fallback;
        engine.Spawn<LiveDataManager>();
        engine.Spawn<MediationAdsManager>();
        OpenSummary();
    }

    // May be called again for a second screen. The button and the summary are spawned first
    // because the manager's setup stores references to both.
    void OpenSummary() {
        button = engine.Spawn<Button>();
        summary =
            engine.Spawn<MissionSummaryUI>([&](MissionSummaryUI& ui) { ui.txtEarnedCoins = engine.Spawn<Label>(); });
        engine.Spawn<RewardAdManager>([&](RewardAdManager& manager) {
            manager.btnWatchAd = button;
            manager.summaryUI = summary;
        });
        engine.Step(5);
        Manager().SetPendingCoins(120);
        Manager().ActivateWatchAdButton();
        engine.Run(0.5f);
    }

    // Runs long enough for the scripted ad, and a fallback if there is one, to finish before the
    // test looks at the result.
    void Tap() {
        button->Click();
        engine.Run(1.5f);
    }

    /// Gives what the summary would report to the server.
    static int Close() {
        // The plain payout must run before the amount is read, and the amount is copied before the
        // reset so that the reset cannot change the answer.
        Manager().GiveNormalCoinsIfNotWatched();
        const int paid = Manager().GetFinalCoinsGiven();
        Manager().ResetForNextMission();
        return paid;
    }

    static RewardAdManager& Manager() { return *RewardAdManager::Instance(); }

    TestEngine engine;
    Ref<Button> button;
    Ref<MissionSummaryUI> summary;
};

TEST(RewardAd, PaysOnceWhateverTheNetworksDo) {
    struct Case {
        AdScript mediation, fallback;
        int paid;
        bool mayTryAgain;
    };
    // The fallback is asked only when the first network showed nothing: FailToShow then Reward
    // pays 240, but CloseEarly then Reward stays at 120. Another try is allowed only where neither
    // network got an ad on screen.
    const Case cases[] = {{Reward, CloseEarly, 240, false},    {FailToStart, Reward, 240, false},
                          {NotReady, Reward, 240, false},      {FailToShow, Reward, 240, false},
                          {CloseEarly, Reward, 120, false},    {NotReady, CloseEarly, 120, false},
                          {FailToShow, FailToShow, 120, true}, {NotReady, NotReady, 120, true}};
    for (const Case& each : cases) {
        // The loop variable refers into the array, so the pointer difference is the row's index.
        SCOPED_TRACE(&each - cases);
        Offer offer(each.mediation, each.fallback);
        offer.Tap();
        const bool isDoubled = each.paid == 240;
        EXPECT_EQ(kCoins.Get(), isDoubled ? 240 : 0);
        EXPECT_EQ(Contains(offer.summary->txtEarnedCoins->text, "(2x Bonus!)"), isDoubled);
        EXPECT_EQ(offer.button->Owner().IsActive(), !isDoubled);
        EXPECT_EQ(offer.button->interactable, each.mayTryAgain);
        EXPECT_EQ(Offer::Close(), each.paid);
        // Closing after a doubled reward must not add the plain 120 on top: the balance stays 240,
        // not 360.
        EXPECT_EQ(kCoins.Get(), each.paid);
    }
}

TEST(RewardAd, ARewardAfterThePlainPayoutPaysNothing) {
    Offer offer(Reward, Reward);
    offer.button->Click();
    // No frame runs between the click and this payout, so the reward arrives when the 120 coins
    // have already been given.
    Offer::Manager().GiveNormalCoinsIfNotWatched();
    offer.engine.Run(1);
    // Calls the handler directly, so the button's own state cannot be what prevents a second ad.
    Offer::Manager().OnWatchAdButtonClicked();
    offer.engine.Run(1);
    EXPECT_EQ(kCoins.Get(), 120);
    EXPECT_EQ(MediationNetwork::Get().CountOf("show"), 1);
}

TEST(RewardAd, AClosedOfferIgnoresTheAdsOfOthers) {
    Offer offer(CloseEarly, Reward);
    offer.Tap();
    Offer::Close();
    // An open offer answers FailToShow by turning to the fallback network, so a count of zero
    // shows that the closed one no longer reacts.
    MediationNetwork::Get().script = FailToShow;
    MediationAdsManager::Instance()->ShowRewardedAd();
    offer.engine.Run(1);
    EXPECT_EQ(MobileAdsNetwork::Get().CountOf("show"), 0);
}

TEST(RewardAd, TheNextSceneGetsAWorkingButtonAndAFreshAd) {
    Offer offer(NotReady, FailToShow);
    offer.Tap();
    MobileAdsNetwork::Get().script = Reward;
    Offer::Close();
    // Removes the old screen's objects as a scene change would. The first manager is not destroyed
    // here, yet the offer must work with the new button.
    Destroy(&offer.button->Owner());
    Destroy(&offer.summary->Owner());

    Time::SetScale(0);
    offer.OpenSummary();
    EXPECT_GT(offer.button->Owner().LocalScale().x, 1) << "it pulses through a pause";
    offer.Tap();
    // The first screen paid its plain 120 on closing and the second paid the doubled 240, 360 in
    // total.
    EXPECT_EQ(kCoins.Get(), 120 + 240);
    offer.engine.Run(1);
    EXPECT_THAT(offer.summary->txtEarnedCoins->text, testing::HasSubstr("240"));
}

TEST(RewardAd, CoinsThatNoScreenPaidArePaidOnceOnTheNextStart) {
    const auto startAgain = [](TestEngine& engine) {
        engine.Restart();
        engine.Spawn<LiveDataManager>();
        engine.Spawn<UnpaidCoinsPayer>();
        engine.Step(2);
    };
    for (const bool watches : {false, true}) {
        SCOPED_TRACE(watches);
        Offer offer(Reward, Reward);
        EXPECT_EQ(kUnpaidMissionCoins.Get(), 120) << "saved as the route ends";
        if (watches) offer.Tap();
        const int paid = watches ? 240 : 120;
        startAgain(offer.engine);
        EXPECT_EQ(kCoins.Get(), paid);
        // A second start must find nothing left to pay, or the balance would grow by another 120.
        startAgain(offer.engine);
        EXPECT_EQ(kCoins.Get(), paid);
        kCoins.Set(0);
    }

    Offer offer(CloseEarly, CloseEarly);
    EXPECT_EQ(Offer::Close(), 120);
    startAgain(offer.engine);
    EXPECT_EQ(kCoins.Get(), 120) << "a closed screen leaves nothing to pay";
}

TEST(RewardAd, CoinsOfAScreenThatWasLeftOpenArePaidWhenTheNextRouteEnds) {
    Offer offer(CloseEarly, CloseEarly);
    // Setting a new amount while 120 is still pending pays the old amount at once, so closing pays
    // only the new 50 and the balance ends at 170.
    Offer::Manager().SetPendingCoins(50);
    EXPECT_EQ(kCoins.Get(), 120);
    EXPECT_EQ(Offer::Close(), 50);
    EXPECT_EQ(kCoins.Get(), 170);
    EXPECT_EQ(kUnpaidMissionCoins.Get(), 0);
}

}  // namespace
}  // namespace busline
