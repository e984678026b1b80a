/*
 * Plays the ad and update banner screens against a real game server that runs inside the test.
 * StartGame restarts the engine, announces the news, points the game at the server and loads a
 * scene with both screens. The tests then click through UiPlayer and read the outcome from the
 * visible texts, the opened links and the wish to quit. The order in StartGame matters, since the
 * news and the address must be in place before the scene loads.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "game/playerdata/ads/mediation_ads_manager.h"
#include "game/playerdata/links/online_settings.h"
#include "scenes/online/services.h"
#include "scenes/online/update_banner_screen.h"
#include "server/game_server.h"
#include "support/test_engine.h"
#include "support/ui_player.h"

namespace busline {
namespace {

class OnlineScreens : public testing::Test {
protected:
    void StartGame(const Announcements& news = {}) {
        // A test may start the game more than once, so nothing shown for the previous news may
        // linger.
        engine.Restart();
        server.Announce(news);
        onlineSettings->serverUrl = server.Url();
        Device::Get().info.appVersion = "1.9";
        Scenes::SetBuildList({{"Screens", SceneBuilder([](Scene& scene) {
                                   AddOnlineServices(scene);
                                   AddUpdateBanner(scene);
                               })}});
        Scenes::Load("Screens");
        engine.Run(0.5f);
    }

    // Declared before the server, so the folder is there when the server opens it and is removed
    // after the server has gone.
    TempFolder folder;
    GameServer server{{.dataFolder = folder.Path(), .contentFolder = Resources::InstallFolder() / "content"}};
    TestEngine engine;
    UiPlayer player{engine};
};

TEST_F(OnlineScreens, TheAdRewardsOnlyAPlayerWhoWaitsOutItsCountdown) {
    StartGame();
    Tracked listener;
    int rewards = 0;
    MediationAdsManager::OnRewardedAdSuccess.Add(&listener, [&] { ++rewards; });
    // With game time frozen, the countdown has to run on real time to finish at all.
    Time::SetScale(0);

    // The second number is the running total of rewards: closing after 4.5 s earns none, and
    // waiting 5.2 s earns the first.
    for (const auto& [seconds, expected] : {std::pair{4.5f, 0}, std::pair{5.2f, 1}}) {
        MediationAdsManager::Instance()->ShowRewardedAd();
        engine.Run(seconds);
        EXPECT_EQ(IsShown("Reward earned"), expected == 1);
        EXPECT_THAT(TextDefects(), testing::IsEmpty());
        player.Click("CloseAd");
        engine.Step(2);
        EXPECT_EQ(rewards, expected);
        EXPECT_FALSE(FindNamed("AdCard"));
    }
    EXPECT_THAT(engine.log.Problems(), testing::IsEmpty());
}

TEST_F(OnlineScreens, TheBannerOffersANewerVersionAndCanBeClosed) {
    // Compared as numbers, 1.10 is newer than 1.9, whereas compared as text it would come first
    // and no banner would show.
    StartGame({.showBanner = true, .latestVersion = "1.10"});
    EXPECT_THAT(TextDefects(), testing::IsEmpty());
    player.Click("UPDATE");
    EXPECT_THAT(Device::Get().OpenedUrls(), testing::ElementsAre(onlineSettings->StorePage()));
    player.Click("CloseBanner");
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
    EXPECT_FALSE(Engine::Current().WantsToQuit());
}

TEST_F(OnlineScreens, ARequiredUpdateLeavesOnlyTheStoreOrQuitting) {
    // The announced 1.0 is older than the installed 1.9, so it is the requirement alone that
    // brings up the banner.
    StartGame(
        {.showBanner = true, .updateRequired = true, .latestVersion = "1.0", .storeUrl = "https://store.example"});
    player.Click("UPDATE NOW");
    EXPECT_THAT(Device::Get().OpenedUrls(), testing::ElementsAre("https://store.example"));
    // The button that merely closed the optional banner quits the game here.
    player.Click("CloseBanner");
    EXPECT_TRUE(Engine::Current().WantsToQuit());
}

TEST_F(OnlineScreens, NoBannerShowsUnlessItIsAllowedAndDue) {
    // The first news is due but not allowed. The second is allowed but not due, as 1.9.0 and 1.9
    // are the same version.
    for (const Announcements& news : {Announcements{.updateRequired = true, .latestVersion = "2"},
                                      Announcements{.showBanner = true, .latestVersion = "1.9.0"}}) {
        StartGame(news);
        EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace busline
