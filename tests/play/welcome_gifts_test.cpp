/*
 * Opens the menu in both languages for a player who comes from the intro with a level-up due. The
 * gifts have to come first and alone, and claiming them brings the level-up.
 */
#include <gmock/gmock.h>

#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "support/play_session.h"

namespace busline {
namespace {

TEST(WelcomeGifts, ShowTheStarterItemsGrantNothingAndComeBeforeALevelUp) {
    for (const std::string language : {kEnglish, kSinhala}) {
        PlaySession play(
            {.saved = ReturningPlayer({{"FromIntro", 1}, {"level", 2}, {"Language", language}}), .scene = kMenuScene});
        ASSERT_TRUE(play.WaitForScene(kMenuScene));
        // Read before the claim and compared after it: the 1,000 on the card is shown but not
        // added.
        const int coins = kCoins.Get();
        play.Run(4);
        play.Shot("welcome-gifts-" + language);
        EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"1,000", "75"}));
        EXPECT_FALSE(FindVisible("LevelUpCard"));

        play.ui.Click("ClaimGifts");
        ASSERT_TRUE(play.RunUntil([] { return FindVisible("LevelUpCard"); }, 2));
        EXPECT_FALSE(FindVisible("WelcomeGifts"));
        EXPECT_EQ(kCoins.Get(), coins);
    }
}

}  // namespace
}  // namespace busline
