/*
 * Cuts long sequences off in their middle and checks that the game still gets through afterwards.
 * Each test runs twice, leaving once by a scene load and once by a restart, as GetParam() tells. A
 * test first puts a session into `play`, gets into the middle of a sequence, leaves, and goes on
 * in that same session. The destructor then asks for a log without errors, so `play` must be
 * filled before a test ends.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "game/playerdata/progress/level_system.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "support/career_driver.h"
#include "support/menu_ways.h"
#include "support/newcomer.h"
#include "support/town_routes.h"

namespace busline {
namespace {

using State = CareerDriver::State;

enum class Exit { SceneChange, Quit };

/// A long sequence is cut off in its middle, and must then run to its end the next time.
class Interruption : public testing::TestWithParam<Exit> {
protected:
    ~Interruption() override { EXPECT_THAT(play->log.Problems(Log::Level::Error), testing::IsEmpty()); }

    void OpenMenu() {
        play.emplace(PlayOptions{.saved = ReturningPlayer(), .scene = kMenuScene});
        play->frameTime = 1.0f / 30;
        ASSERT_TRUE(ReturnToMainPanel(*play));
    }

    // The scene counts only for a scene change, since Restart() is not told it.
    void Leave(const char* scene) { GetParam() == Exit::Quit ? play->Restart() : Scenes::Load(scene); }

    // A cut during a pause or an ad could leave time stopped or the sound paused in the menu, so
    // both are checked here. A failed assertion ends only this helper, which is why callers wrap
    // it in ASSERT_NO_FATAL_FAILURE.
    void LeaveForTheMenu() {
        Leave(kMenuScene);
        ASSERT_TRUE(ReturnToMainPanel(*play));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Audio::IsPaused());
    }

    // Uses EXPECT_TRUE because ASSERT_TRUE does not compile in a function that returns a value.
    CareerDriver StartCareer() {
        EXPECT_TRUE(SetOff(*play));
        ClearTheRoads();
        return CareerDriver(*play);
    }

    std::optional<PlaySession> play;
};

TEST_P(Interruption, OfBoarding) {
    OpenMenu();
    // Both cuts fall in one session, so anything they leave behind meets the full boarding below.
    for (const float boarded : {0.3f, 2.0f}) {
        ASSERT_TRUE(StartCareer().PullIn());
        play->Run(boarded);
        ASSERT_NO_FATAL_FAILURE(LeaveForTheMenu());
    }
    CareerDriver career = StartCareer();
    EXPECT_TRUE(CanClick("Accelerator"));
    EXPECT_TRUE(career.PullIn() && career.WaitFor(State::DrivingToEnd) && career.driver.GetReady());
}

TEST_P(Interruption, OfTheSummaryAndOfItsAd) {
    OpenMenu();
    ASSERT_TRUE(StartCareer().DriveToSummary());
    play->Run(9);
    ASSERT_NO_FATAL_FAILURE(LeaveForTheMenu());

    ASSERT_TRUE(StartCareer().DriveToSummary());
    ASSERT_TRUE(play->ui.ClickWhenReady("WatchAd"));
    play->Run(2);
    ASSERT_TRUE(CanClick("CloseAd"));
    ASSERT_NO_FATAL_FAILURE(LeaveForTheMenu());

    CareerDriver career = StartCareer();
    ASSERT_TRUE(career.DriveToSummary());
    // Read on the summary, so the gain checked below comes from the ad and the closing, not from
    // the drive.
    const int before = kCoins.Get();
    ASSERT_TRUE(play->ui.ClickWhenReady("WatchAd") && play->ui.ClickWhenReady("CloseAd") && career.CloseSummary());
    EXPECT_GT(kCoins.Get(), before);
}

TEST_P(Interruption, OfADownload) {
    const Presses toTheCard{"MENU_PLAY", "MODE_OFFROAD"};
    OpenMenu();
    ASSERT_TRUE(ClickThrough(*play, toTheCard));
    play->ui.Click("DownloadOffroad");
    // Had the download ended already, there would be nothing left to cut off.
    ASSERT_FALSE(IsShown("Download complete!"));
    ASSERT_NO_FATAL_FAILURE(LeaveForTheMenu());

    ASSERT_TRUE(ClickThrough(*play, toTheCard));
    // Whether the download must be asked for again is left open; what counts is that the map loads
    // in the end.
    if (CanClick("DownloadOffroad")) ClickThrough(*play, {"DownloadOffroad"});
    ASSERT_TRUE(ClickThrough(*play, {"MENU_NEXT", "MENU_DRIVE"}) && play->WaitForBoot());
    EXPECT_TRUE(Scenes::Find(kOffroadMap));
}

TEST_P(Interruption, OfALevelUp) {
    constexpr int kBonus = 60;
    OpenMenu();
    const int before = kCoins.Get();
    LevelSystem::Instance()->AddXP(XpCurve{}.Need(1));
    play->Run(2);
    ASSERT_TRUE(FindVisible("LevelUpCard"));
    Leave(kMenuScene);
    play->Run(10);
    ASSERT_TRUE(ReturnToMainPanel(*play));
    // Exactly 60 more: an unchanged balance would mean a lost bonus, 120 more a bonus paid twice.
    EXPECT_EQ(kCoins.Get(), before + kBonus);
}

TEST_P(Interruption, OfTheTutorial) {
    play.emplace();
    // Refers to the session object, which Restart() keeps, so the same newcomer can begin again
    // after the cut.
    const Newcomer player(*play);
    ASSERT_NO_FATAL_FAILURE(player.GetIn(kEnglish));
    ASSERT_NO_FATAL_FAILURE(player.StartLessons());
    ASSERT_NO_FATAL_FAILURE(player.DoStep(2));
    Leave(kEntryScene);
    ASSERT_TRUE(play->WaitForScene(kLoadingScene));

    ASSERT_NO_FATAL_FAILURE(player.GetIn(kEnglish));
    ASSERT_NO_FATAL_FAILURE(player.StartLessons());
    ASSERT_NO_FATAL_FAILURE(player.FinishLessons());
    EXPECT_TRUE(CareerDriver(*play).PullIn());
}

INSTANTIATE_TEST_SUITE_P(By, Interruption, testing::Values(Exit::SceneChange, Exit::Quit),
                         [](const auto& test) { return test.param == Exit::Quit ? "Quit" : "SceneChange"; });

}  // namespace
}  // namespace busline
