/*
 * Plays the end of the off-road run, from the finish trigger through the summary panel and the ad
 * offer to the payout and the menu. FinishLine starts the engine, spawns the managers and loads a
 * scene that holds just the finish. A test then sends a tagged body into the trigger or calls one
 * of the finish's simulate methods, and reads the outcome from the log, the panel and the saved
 * keys. Panel, ad and fader take time, so the engine has to run between an action and its check.
 */
#include "scenes/offroad/offroad_run.h"

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/bus/player_tag.h"
#include "game/missions/offroad/offroad_ads.h"
#include "game/missions/offroad/offroad_mission_summary_ui.h"
#include "game/missions/offroad/offroad_mission_timer.h"
#include "game/playerdata/ads/mediation_ads_manager.h"
#include "game/playerdata/ads/unpaid_coins.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "support/test_engine.h"
#include "support/ui_player.h"

namespace busline {
namespace {

/// The run's scene without its hills: a finish at the origin.
struct FinishLine {
    // The scene builder fills `finish` when the load runs it, so it is usable only after the load
    // and the steps that follow. The ad script is set first, before the ads manager exists.
    explicit FinishLine(AdScript ad = AdScript::Reward) {
        MediationNetwork::Get().script = ad;
        engine.Spawn<LocalizationManager>();
        engine.Spawn<LiveDataManager>();
        engine.Spawn<MediationAdsManager>();
        Scenes::SetBuildList({{"Run", SceneBuilder([&](Scene& scene) { finish = AddOffroadRun(scene, {}, Vec3{4}); })},
                              {kMenuScene, SceneBuilder([](Scene&) {})}});
        Scenes::Load("Run");
        engine.Step(5);
    }

    // Makes a new visitor at each call and leaves it standing there, so two calls with the
    // player's tag are two separate bodies. Kinematic keeps gravity from moving it, and the short
    // run gives physics time to report the contact.
    void Enter(const char* tag) {
        SceneObject& visitor = CreateObject("Visitor");
        visitor.SetTag(tag);
        visitor.SetPosition({0, 1, 1});
        visitor.Add<RigidBody>().SetKinematic(true);
        visitor.Add<BoxCollider>();
        engine.Run(0.1f);
    }

    // Both conditions must hold at once: a fader that stays on after the menu has loaded counts as
    // a failure.
    bool ReachesMenu() {
        return engine.RunUntil([] { return Scenes::Find(kMenuScene) && !FindNamed("ScreenFader_OffroadEnd"); }, 3);
    }

    // Declared first because `ui` takes a reference to it; it is also destroyed last.
    TestEngine engine;
    UiPlayer ui{engine};
    Ref<OffroadEndTrigger> finish;
};

TEST(OffroadRun, TheTimeDecidesStarsCoinsAndXp) {
    const OffroadEndTrigger finish;
    const struct {
        // The limits are inclusive: 180 seconds still earn five stars and 180.01 earn four. A star
        // is worth 200 coins on top of 500 and 120 XP on top of 400, so four stars give 1300 and
        // 880.
        float seconds;
        int stars, coins, xp;
    } cases[]{{0, 5, 1500, 1000},  {180, 5, 1500, 1000}, {180.01f, 4, 1300, 880}, {210, 4, 1300, 880},
              {240, 3, 1100, 760}, {270, 2, 900, 640},   {270.01f, 1, 700, 520}};
    for (const auto& each : cases) {
        EXPECT_EQ(finish.CalculateStars(each.seconds), each.stars) << each.seconds;
        EXPECT_EQ(finish.CalculateCoins(each.stars), each.coins);
        EXPECT_EQ(finish.CalculateXP(each.stars), each.xp);
    }
    // Star counts outside 1 to 5 are clamped, so 0 pays like one star and 9 like five.
    EXPECT_EQ(finish.CalculateCoins(0), 700);
    EXPECT_EQ(finish.CalculateCoins(9), 1500);
}

TEST(OffroadRun, OnlyTheBusFinishesOnceAndAPauseCostsNoTime) {
    FinishLine run;
    run.engine.Run(5);
    Time::SetScale(0);
    run.engine.Run(4);
    Time::SetScale(1);
    // Five seconds of play show as about 3 on the timer, since it does not count from the very
    // start; the four seconds at scale 0 add nothing.
    EXPECT_NEAR(OffroadMissionTimer::Instance()->GetElapsedTime(), 3, 0.15f);

    run.Enter("Traffic");
    EXPECT_FALSE(run.engine.log.Has("Mission Complete!"));
    run.Enter(kPlayerTag);
    run.Enter(kPlayerTag);
    // A third way to end the mission, after two entries by the bus. A single "Stars" line in the
    // log proves that the later two were ignored.
    run.finish->ButtonTest1Star();
    EXPECT_EQ(run.engine.log.Count("  Stars: "), 1);
    EXPECT_TRUE(run.engine.log.Has("Mission ended! Time: 3."));
    EXPECT_EQ(kTotalDistance.Get(), 65);
    EXPECT_GT(kLevel.Get(), 1);
}

TEST(OffroadRun, ThePanelBuildsUpOnTimeThroughAPause) {
    FinishLine run;
    // With the game clock stopped, the panel can build up only on real time, which is why the
    // waits are measured with RealNow.
    Time::SetScale(0);
    const float opened = Time::RealNow();
    run.finish->SimulateMissionEnd(195);
    const OffroadMissionSummaryUI& panel = *run.finish->summaryUI;
    // Returns the real seconds since the panel opened, not since the previous wait. The waits
    // below must therefore keep the order in which the parts appear.
    const auto when = [&](const std::function<bool()>& condition) {
        EXPECT_TRUE(run.engine.RunUntil(condition));
        return Time::RealNow() - opened;
    };
    // Each wait runs over by up to a frame.
    const auto about = [](float seconds) {
        return testing::AllOf(testing::Ge(seconds - 0.1f), testing::Le(seconds + 0.35f));
    };
    EXPECT_THAT(when([&] { return !panel.txtStartPoint->text.empty(); }), about(2.8f));
    EXPECT_THAT(when([&] { return panel.chestImage->sprite == panel.filledChestSprite; }), about(6.92f));
    EXPECT_THAT(when([&] { return panel.starImages[0]->sprite == panel.starOn; }), about(8.05f));
    EXPECT_THAT(when([&] { return panel.wachadpopup->IsActive(); }), about(10.23f));
    EXPECT_THAT(when([&] { return panel.btnContinue->interactable; }), about(11.03f));

    // 195 seconds are 3.25 minutes and fall between 180 and 210, which makes four stars and 1300
    // coins: the star at index 3 is lit and the one at 4 is not.
    EXPECT_EQ(panel.txtTime->text, "Time         :  <color=#F3CB47>3.25 Min</color>");
    EXPECT_EQ(panel.txtEarnedCoins->text, "Earned Coins :  <color=#F3CB47>1300 coins</color>");
    EXPECT_EQ(panel.starImages[3]->sprite, panel.starOn);
    EXPECT_EQ(panel.starImages[4]->sprite, panel.starOff);
}

TEST(OffroadRun, PaysOnceWhateverTheAdDoes) {
    const struct {
        AdScript ad;
        int paid;
        bool mayTryAgain;
    } cases[]{{AdScript::Reward, 1400, false},
              {AdScript::CloseEarly, 700, false},
              {AdScript::NotReady, 700, true},
              {AdScript::FailToShow, 700, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        FinishLine run(each.ad);
        run.finish->SimulateMissionEndWithStars(0);
        run.ui.ClickWhenReady("WatchAd");
        run.engine.Run(2.5f);
        EXPECT_EQ(CanClick("WatchAd"), each.mayTryAgain);
        EXPECT_TRUE(IsShown(fmt::format("{} coins", each.paid)));
        run.ui.Click("ResultContinue");
        // Leaving a second time, straight after Continue, must neither pay again nor start another
        // fader.
        run.finish->summaryUI->Close();
        EXPECT_EQ(FindAll<Canvas>().size(), 2) << "the panel's, and one fader";
        EXPECT_TRUE(run.ReachesMenu());
        EXPECT_EQ(kCoins.Get(), each.paid);
    }
}

TEST(OffroadRun, ClosingDuringTheBuildUpStillPaysWithOrWithoutTheOffer) {
    for (const bool hasOffer : {true, false}) {
        FinishLine run;
        if (!hasOffer) Destroy(offroadads::Instance());
        run.engine.Step();
        run.finish->SimulateMissionEndWithStars(7);
        run.engine.Run(0.6f);
        // While an ad could still double them, the coins wait under the unpaid key; without the
        // offer they are credited at once. Closing the panel moves them over, so both cases end
        // with 1500 and nothing unpaid.
        EXPECT_EQ(kCoins.Get(), hasOffer ? 0 : 1500);
        EXPECT_EQ(kUnpaidMissionCoins.Get(), hasOffer ? 1500 : 0) << "a game that ends here pays them when it starts";
        run.ui.Click("ResultClose");
        EXPECT_TRUE(run.ReachesMenu());
        EXPECT_EQ(kCoins.Get(), 1500);
        EXPECT_EQ(kUnpaidMissionCoins.Get(), 0);
    }
}

}  // namespace
}  // namespace busline
