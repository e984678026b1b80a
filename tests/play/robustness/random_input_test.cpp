/*
 * Lets a Monkey press things at random in the menu, the garage, the streets and the lessons and
 * checks that the game stays playable. Most tests steer it with `spared`, the names it leaves
 * alone, and then ask Touched() whether it reached the controls that matter, so a monkey that
 * found nothing to press cannot pass. The seed comes from gtest's flag, which is 0 by default, so
 * a failure can be repeated.
 */
#include <gmock/gmock.h>

#include "game/playerdata/progress/progress_keys.h"
#include "support/driver.h"
#include "support/monkey.h"

namespace busline {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

/// --gtest_random_seed=N tries other input.
uint64_t Seed() { return GTEST_FLAG_GET(random_seed); }

class RandomInput : public testing::Test {
protected:
    RandomInput() { play.frameTime = 1.0f / 30; }

    /// Whatever was pressed, there is a way back, and a drive can still be begun.
    void TearDown() override {
        ASSERT_TRUE(ReturnToMainPanel(play));
        EXPECT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(SetOff(play, {"MODE_CAREER", "MENU_NEXT", "CITY_MAP1", "MENU_NEXT"}));
        EXPECT_TRUE(Driver(play).GetReady());
        EXPECT_THAT(play.log.Problems(Log::Level::Error), IsEmpty());
    }

    PlaySession play{{.saved = ReturningPlayer({{kCoins.Name(), 9000}}), .scene = kMenuScene}};
    // Must stay below `play`, because members are built in this order and the monkey needs the
    // session.
    Monkey monkey{play, Seed()};
};

TEST_F(RandomInput, InTheMenu) {
    // Sparing these two keeps the monkey out of the drive and the shops, which is why exactly 9000
    // coins can be demanded at the end.
    monkey.spared = {"MENU_DRIVE", "MENU_GARAGE"};
    for (int bout = 0; bout < 12; ++bout) {
        ASSERT_TRUE(ReturnToMainPanel(play));
        monkey.Play(20);
    }
    EXPECT_THAT(monkey.Touched(), IsSupersetOf({"MENU_PLAY", "MENU_NEXT", "Back"}));
    EXPECT_EQ(kCoins.Get(), 9000);
    EXPECT_EQ(kPhoneNumber.Get(), kTestPhoneNumber);
}

TEST_F(RandomInput, InTheGarage) {
    monkey.spared = {"MENU_PLAY", "Back"};
    // Taken in turn: 24 bouts over 4 entries give each 6, and the empty entry stays on the
    // garage's first page.
    const Presses shops[] = {{},
                             {"GARAGE_MODIFY", "GARAGE_PAINT"},
                             {"GARAGE_MODIFY", "GARAGE_ACCESSORIES"},
                             {"GARAGE_MODIFY", "GARAGE_INTERIOR"}};
    for (int bout = 0; bout < 24; ++bout) {
        ASSERT_TRUE(ReturnToMainPanel(play));
        ASSERT_TRUE(ClickThrough(play, {"MENU_GARAGE"}));
        ASSERT_TRUE(ClickThrough(play, shops[bout % std::size(shops)]));
        monkey.Play(6);
        ASSERT_GE(kCoins.Get(), 0);
    }
    EXPECT_THAT(monkey.Touched(), IsSupersetOf({"NextBus", "BuyOrSelect", "BuyOrSave"}));
    // Fewer coins than at the start prove that random presses did buy something, while the check
    // in the loop rules out a debt.
    EXPECT_LT(kCoins.Get(), 9000);
}

TEST_F(RandomInput, OnTheRoad) {
    ASSERT_TRUE(SetOff(play, {"MODE_CAREER", "MENU_NEXT", "MENU_NEXT", "WEATHER_RAINY"}));
    monkey.spared = {"PAUSE_MENU", "PAUSE_RESTART"};
    for (int bout = 0; bout < 18; ++bout) {
        monkey.Play(10);
        // A bus that has dropped through the ground gives itself away by its height.
        ASSERT_GT(Driver::Bus().Position().y, -20);
    }
    EXPECT_THAT(monkey.Touched(), IsSupersetOf({"Accelerator", "Reset", "Music", "PAUSE_RESUME"}));
}

TEST_F(RandomInput, AcrossSceneChanges) {
    for (int bout = 0; bout < 3; ++bout) {
        ASSERT_TRUE(ReturnToMainPanel(play));
        ASSERT_TRUE(ClickThrough(play, {"MENU_PLAY", "MODE_CITY", "MENU_NEXT", "MENU_NEXT"}));
        // A plain click does not wait for the drive to begin, so the monkey's first presses can
        // fall into the scene change.
        play.ui.Click("MENU_DRIVE");
        monkey.Play(20);
    }
}

// Stands outside the fixture, whose TearDown() expects a way back to the main panel and a new
// drive, so the log is checked here instead.
TEST(RandomNewcomer, FromTheFirstFrameIntoTheLessons) {
    PlaySession play;
    play.frameTime = 1.0f / 30;
    Monkey monkey(play, Seed());
    monkey.spared = {"PAUSE_MENU", "PAUSE_RESTART"};
    monkey.Play(90);
    EXPECT_THAT(monkey.Touched(), IsSupersetOf({"Engine", "Accelerator"}));
    EXPECT_THAT(play.log.Problems(Log::Level::Error), IsEmpty());
}

}  // namespace
}  // namespace busline
