/*
 * Checks that gained levels are celebrated and paid once, whatever scene change or restart comes
 * between the gain and the card. The tests grant XP directly, by driving a route or through a
 * saved level, then look for the card in the menu and compare the saved coins with the expected
 * bonus. Saved values outlast a restart, so starting the same session again shows whether a bonus
 * was lost or paid twice.
 */
#include <gtest/gtest.h>

#include "game/garage/rewards/level_up_panel.h"
#include "game/playerdata/progress/level_system.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/playerdata/progress/xp_curve.h"
#include "game/shell/localization.h"
#include "support/career_driver.h"
#include "support/menu_ways.h"
#include "support/play_session.h"

namespace busline {
namespace {

constexpr int kStartCoins = 5000;

bool IsCelebrating() { return FindVisible("LevelUpCard") != nullptr; }

PlayOptions InTheMenu(SavedValues changes = {}) {
    return {.saved = ReturningPlayer(std::move(changes)), .scene = kMenuScene};
}

// The coins are read after the three seconds without a card, so a late second payment would be
// noticed too.
void ExpectAQuietMenuAfterARestart(PlaySession& play, int coins) {
    play.Restart();
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    EXPECT_FALSE(play.RunUntil(IsCelebrating, 3));
    EXPECT_EQ(kCoins.Get(), coins);
}

TEST(LevelUp, LevelsGainedOnTheRoadAreCelebratedOnceAndPaidOnceInTheMenu) {
    for (const std::string language : {kEnglish, kSinhala}) {
        PlaySession play(InTheMenu({{"Language", language}}));
        ASSERT_TRUE(play.WaitForScene(kMenuScene));
        play.Run(2);
        EXPECT_TRUE(IsShown("0 / 125 XP"));

        ASSERT_TRUE(play.BootMap(kCityMap));
        // The first two amounts lift the player from level 1 to 2 and from 2 to 3, and the
        // remaining 200 show as progress within level 3. Both levels share one card, whose bonus
        // is 50 + 10 * 2 = 70.
        LevelSystem::Instance()->AddXP(125 + 323 + 200);
        Scenes::Load(kMenuScene);
        ASSERT_TRUE(play.RunUntil(IsCelebrating));
        EXPECT_TRUE(IsShown(fmt::format("200 / {} XP", XpCurve{}.Need(3)))) << "the level bar of a second menu";
        play.Run(5);
        play.Shot("level-up-" + language);
        play.ui.ClickWhenReady("LevelUpContinue");
        EXPECT_FALSE(play.RunUntil(IsCelebrating, 3));
        ExpectAQuietMenuAfterARestart(play, kStartCoins + 70);
    }
}

TEST(LevelUp, OneGainedByDrivingARouteIsCelebratedOnceWhenThePlayerGoesBackToTheMenu) {
    // The player starts one XP short of level 2, so the route's reward is sure to bring a new
    // level.
    PlaySession play({.saved = ReturningPlayer({{kXP.Name(), XpCurve{}.Need(1) - 1}}), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot());
    CareerDriver career(play);
    ASSERT_TRUE(career.DriveRoute());
    const int level = kLevel.Get();
    ASSERT_GE(level, 2);
    // The coins are read before the return to the menu, because the bonus is paid there. The
    // route's own earnings are already included.
    const int coins = kCoins.Get();
    // Level 2 gives 50 + 10 * 1 = 60 coins and level 3 gives 70.
    const int bonus = 50 + 10 * (level - 1);

    ASSERT_TRUE(ClickThrough(play, {"Pause", "PAUSE_MENU"}));
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    ASSERT_TRUE(play.RunUntil(IsCelebrating, 10));
    play.Run(5);
    EXPECT_TRUE(IsShown(fmt::format("{} {}", Localized("HUD_LEVEL"), level)));
    EXPECT_EQ(kCoins.Get(), coins + bonus);
    ASSERT_TRUE(play.ui.ClickWhenReady("LevelUpContinue"));
    EXPECT_FALSE(play.RunUntil(IsCelebrating, 3));

    ASSERT_TRUE(ClickThrough(play, {"MENU_GARAGE", "Back"}));
    EXPECT_FALSE(play.RunUntil(IsCelebrating, 3)) << "a second visit of the main panel";
    // The session was opened on the city map, and a restart uses its options again. Without this
    // change the helper would wait for a menu that isn't the start scene.
    play.options.scene = kMenuScene;
    ExpectAQuietMenuAfterARestart(play, coins + bonus);
}

TEST(LevelUp, QuittingDuringALiveCelebrationNeitherLosesNorRepeatsItsBonus) {
    // The two times lie on either side of the payment: at 2.9 the coins are still unchanged, at
    // 4.4 they have risen. Both ways have to end at 5060.
    for (const float watched : {2.9f, 4.4f}) {
        PlaySession play(InTheMenu());
        ASSERT_TRUE(play.WaitForScene(kMenuScene));
        play.Run(2);
        LevelSystem::Instance()->AddXP(125);
        play.Run(watched);
        EXPECT_EQ(kCoins.Get() > kStartCoins, watched > 4);
        play.Restart();
        ASSERT_TRUE(play.WaitForScene(kMenuScene));
        // After the early quit the bonus is still owed, and this run gives the menu time to pay it
        // before the helper restarts once more.
        play.Run(8);
        ExpectAQuietMenuAfterARestart(play, kStartCoins + 60);
    }
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(LevelUp, TheChestStaysOnTheCardAndOffTheMenusButtonsInEveryShape) {
    for (const std::string language : {kEnglish, kSinhala}) {
        for (const IVec2 size : {IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2400, 1080}}) {
            SCOPED_TRACE(fmt::format("{} {}x{}", language, size.x, size.y));
            PlayOptions options = InTheMenu({{"Language", language}});
            options.size = size;
            PlaySession play(options);
            ASSERT_TRUE(play.WaitForScene(kMenuScene));
            play.Run(2);
            LevelSystem::Instance()->AddXP(125);
            play.Run(6);
            play.Shot(fmt::format("level-up-chest-{}-{}x{}", language, size.x, size.y));

            SceneObject* card = FindVisible("LevelUpCard");
            ASSERT_TRUE(card);
            const Rect chest = RectOf(*card->FindChild("Chest")).ScreenRect();
            const Rect plaque = RectOf(*card->FindChild("Card")).ScreenRect();
            // Both areas are upright rectangles, so two opposite corners inside the plaque prove
            // that the whole chest is.
            EXPECT_TRUE(plaque.Contains(chest.min) && plaque.Contains(chest.max));
            for (const char* button : {"MENU_GARAGE", "MENU_LEADERBOARD", "MENU_SETTINGS", "MENU_PLAY"}) {
                EXPECT_FALSE(Overlap(chest, RectOf(*FindNamed(button)).ScreenRect())) << button;
            }
        }
    }
}

TEST(LevelUp, WaitsUntilThePlayerIsBackOnTheMainPanel) {
    // A saved level above 1 is enough to owe a celebration, so the test needs no XP.
    PlaySession play(InTheMenu({{"level", 2}}));
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    play.ui.ClickWhenReady("MENU_PLAY");
    EXPECT_FALSE(play.RunUntil(IsCelebrating, 3));
    play.ui.Click("Back");
    play.ui.ClickWhenReady("LevelUpContinue");
    EXPECT_EQ(kCoins.Get(), kStartCoins + 60);
}

}  // namespace
}  // namespace busline
