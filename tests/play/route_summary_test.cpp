/*
 * Plays the summary shown at the end of a route in a full session on the city map. Each test
 * raises it with Show, lets game time pass, and checks the texts, the stars, the coins and
 * whatever the summary holds back meanwhile, such as music and rain. The fixture boots a new
 * session for each test, so no balance or open panel carries over. A test that keeps the handle
 * from Show can tell whether the summary still has its caller waiting.
 */
#include <gmock/gmock.h>

#include "game/missions/summary/mission_summary_ui.h"
#include "game/music/music_player.h"
#include "game/playerdata/ads/reward_ad_manager.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "game/world/weather/rain_from_menu.h"
#include "kits/media/media_store.h"
#include "kits/rain/base_rain_script.h"
#include "support/play_session.h"
#include "support/song_file.h"

namespace busline {
namespace {

// Has to equal the coins that ReturningPlayer saves, as the balance checks add the fare to it.
constexpr int kStartCoins = 5000;
constexpr int kFare = 150;

struct RouteSummary : testing::Test {
    /// As the end of a 75-second route would.
    static RoutineHandle Show(int stars, std::string nextStop = "Railway Station") {
        // The fare is pending before the summary starts. The balance checks rely on it: 5000 + 150
        // after a plain close, 5000 + 2 * 150 after the ad.
        RewardAdManager::Instance()->SetPendingCoins(kFare);
        MissionSummaryUI& summary = Summary();
        return summary.Start(summary.ShowAndWait("Clock Tower", "Market", 75, kFare, 320, stars, nextStop, 0.42f));
    }

    static MissionSummaryUI& Summary() { return *FindFirst<MissionSummaryUI>(); }

    static auto LitStars() {
        // A star is lit when its image holds the sprite starOn, so the projection compares sprites
        // and not the images themselves.
        return std::ranges::count(Summary().starImages, Summary().starOn, [](auto& star) { return star->sprite; });
    }

    // A failed boot is fatal here, so the test body is not run on a half-loaded map.
    void SetUp() override { ASSERT_TRUE(play.WaitForBoot()); }

    PlaySession play{{.saved = ReturningPlayer(), .scene = kCityMap}};
};

TEST_F(RouteSummary, RevealsTheFiguresDoublesThemForAnAdAndNamesTheNextStop) {
    const RoutineHandle showing = Show(4);
    // At 7.6 seconds the reveal is still under way: neither button can be clicked yet, and the
    // firework is waited for below.
    play.Run(7.6f);
    play.Shot("summary-coins");
    EXPECT_FALSE(CanClick("ResultContinue") || CanClick("WatchAd"));
    ASSERT_TRUE(play.RunUntil([] { return FindVisible("FireworkBurst"); }));
    play.Run(0.6f);
    play.Shot("summary-stars");
    EXPECT_EQ(LitStars(), 4);
    // 75 seconds over 60 gives the 1.25 minutes. Other texts on the screen do not matter.
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Start Point  :  Clock Tower", "End Point    :  Market",
                                                       "Earned Coins :  150 coins", "Time         :  1.25 Min",
                                                       "Total XP     :  320xp"}));

    play.ui.ClickWhenReady("WatchAd");
    play.Run(6);
    play.ui.Click("CloseAd");
    ASSERT_TRUE(play.RunUntil([] { return IsShown("Bonus"); }));
    // Part of a text is enough, so this fits any figure from 150 to 159 and has to be read just
    // after the count sets off.
    EXPECT_TRUE(IsShown(":  15")) << "it counts on from the plain amount";
    play.Run(2.8f);
    play.Shot("summary-doubled");
    EXPECT_TRUE(IsShown("300 coins (2x Bonus!)"));
    EXPECT_EQ(Summary().chestImage->sprite, Summary().filledChestSprite);

    EXPECT_TRUE(showing.IsRunning());
    play.ui.Click("ResultContinue");
    play.Run(1.5f);
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_EQ(kCoins.Get(), kStartCoins + 2 * kFare);
    // The 0.42 km given to Show is rounded to one decimal.
    EXPECT_TRUE(IsShown("Next Stop\nRailway Station\n0.4 km"));
    play.Shot("next-stop-notice");
    play.Run(6);
    EXPECT_FALSE(FindVisible("NextStopNotice"));
}

TEST_F(RouteSummary, AnEarlyClosePaysOnceAndLeavesNothingBehindForTheNextRoute) {
    const RoutineHandle showing = Show(5, "");
    play.Run(1);
    // Two ways of closing in a row, one second into the reveal. The second must not pay again: the
    // balance is 5150, not 5300.
    play.ui.PressKey(Key::Escape);
    Summary().Close();
    EXPECT_EQ(kCoins.Get(), kStartCoins + kFare);
    play.Run(2);
    EXPECT_FALSE(FindVisible("ResultPanel") || FindVisible("NextStopNotice"));
    // The first routine has to end before the next Show, or two of them would drive the same
    // panel.
    ASSERT_TRUE(play.RunUntil([&] { return !showing.IsRunning(); }));

    LocalizationManager::Instance()->SetLanguage(kSinhala);
    Show(2);
    play.Run(3);
    EXPECT_FALSE(CanClick("ResultContinue") || CanClick("WatchAd"));
    ASSERT_TRUE(play.RunUntil([] { return CanClick("ResultContinue"); }));
    play.Run(5);
    play.Shot("summary-si");
    EXPECT_EQ(LitStars(), 2);
    EXPECT_EQ(Summary().starImages[0]->Owner().LocalScale().x, 1) << "only full marks pulse";
}

TEST_F(RouteSummary, HoldsThePlayersMusicUntilItCloses) {
    const std::filesystem::path songs = play.folder.Path() / "Songs";
    WriteSong(songs / "song.wav", {"Baila", "Kamal"});
    MediaStore::Get().Index(songs);
    const AndroidMusicPlayer& music = *FindFirst<AndroidMusicPlayer>();
    play.ui.Click("Music");
    ASSERT_TRUE(play.RunUntil([&] { return music.isPlaying; }));
    play.Run(1);
    EXPECT_TRUE(IsShown("Baila"));

    Show(3);
    // The wait is meant to time out: in five seconds the music must not be found playing.
    EXPECT_FALSE(play.RunUntil([&] { return music.isPlaying; }, 5));
    play.ui.ClickWhenReady("ResultContinue");
    play.Run(1.5f);
    EXPECT_TRUE(music.isPlaying);
    EXPECT_EQ(play.log.Count("Prepared & started"), 1) << "it carries on, and does not start the track again";
}

TEST_F(RouteSummary, SilencesTheRainUntilItCloses) {
    const auto isRainHeard = [] {
        return std::ranges::any_of(FindWithTag(kRainTag)->GetAllInChildren<AudioSource>(),
                                   [](const AudioSource* loop) { return loop->IsPlaying() && !loop->mute; });
    };
    FindFirst<RainFromMenu>()->Apply(EnvironmentMode::Rainy);
    play.Run(1);
    ASSERT_TRUE(isRainHeard());
    // The newer script takes over Instance, so a summary that looked for the rain there would miss
    // the loops that are heard.
    CreateObject("LaterRain").Add<BaseRainScript>();
    play.Step();
    ASSERT_NE(BaseRainScript::Instance(), FindWithTag(kRainTag)->Get<BaseRainScript>())
        << "the map's own is not the last";

    Show(3);
    // Gives the summary one frame to silence the loops before the watch for any sound begins.
    play.Step();
    EXPECT_FALSE(play.RunUntil(isRainHeard, 3));
    play.ui.Click("ResultClose");
    EXPECT_TRUE(play.RunUntil(isRainHeard, 0.2f));
}

TEST_F(RouteSummary, LeavingTheMapInMidRevealIsSafe) {
    Show(5);
    play.Run(7.6f);
    Scenes::Load(kMenuScene);
    // Runs on past the point where the rest of the reveal was due, so that a step which still
    // touched the old map would show in the log.
    play.Run(12);
    EXPECT_THAT(play.log.Problems(Log::Level::Error), testing::IsEmpty());
    EXPECT_TRUE(CanClick("MENU_PLAY"));
}

}  // namespace
}  // namespace busline
