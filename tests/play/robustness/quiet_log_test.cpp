/*
 * Goes through long stretches of ordinary play and fails on any logged problem that is not
 * expected. The first test takes a newcomer from the lessons by way of the garage to a paid route,
 * the second a returning player through three modes and three weathers. Both look at the log once,
 * at the end, through Surprises().
 */
#include <gmock/gmock.h>

#include "game/shell/localization.h"
#include "support/career_driver.h"
#include "support/hill_route.h"
#include "support/menu_ways.h"
#include "support/newcomer.h"
#include "support/town_routes.h"

namespace busline {
namespace {

/// Warnings that belong to ordinary play.
constexpr const char* kExpected[] = {"No passengers to board", "No bus stop found", "no phone number is saved yet",
                                     "No saved environment mode found", "AvatarProfileUIManager not found"};

// Compares by substring, so an expected text may stand anywhere in a line. The set folds repeats,
// so a line logged in many frames appears once in the failure message.
std::set<std::string> Surprises(const PlaySession& play) {
    std::set<std::string> surprises;
    for (const std::string& line : play.log.Problems()) {
        if (std::ranges::none_of(kExpected, [&](const char* part) { return Contains(line, part); }))
            surprises.insert(line);
    }
    return surprises;
}

TEST(QuietLog, FromTheFirstDriveThroughTheGarageToAPaidRoute) {
    PlaySession play;
    const Newcomer player(play);
    ASSERT_NO_FATAL_FAILURE(player.GetIn(kEnglish));
    ASSERT_NO_FATAL_FAILURE(player.StartLessons());
    ASSERT_NO_FATAL_FAILURE(player.FinishLessons());
    ClearTheRoads();
    CareerDriver career(play);
    ASSERT_TRUE(career.PullIn() && career.WaitFor(CareerDriver::State::DrivingToEnd));
    // This first ride ends with the farewell and not with a summary, so the test drives to the end
    // point itself instead of calling DriveRoute().
    const Pose end = CareerDriver::Manager().GetCurrentEndPoint()->WorldPose();
    ASSERT_TRUE(career.driver.FollowUntil(career.network.Drive(Driver::Bus().WorldPose(), end),
                                          [] { return IsShown(Localized("FAREWELL_TITLE")); }));
    // The form may come up some time after the farewell, so typing has to wait for it.
    ASSERT_TRUE(play.RunUntil([] { return CanClick("NameField"); }));
    play.ui.Type("NameField", "Nimal");
    play.ui.Type("NumberField", kTestPhoneNumber);
    ASSERT_TRUE(ClickThrough(play, {"ENTRY_START", "ClaimGifts", "MENU_GARAGE", "GARAGE_MODIFY", "GARAGE_PAINT",
                                    "ITEM_FLAME", "BuyOrSave"}));
    ASSERT_TRUE(ReturnToMainPanel(play) && SetOff(play));
    ClearTheRoads();
    ASSERT_TRUE(career.DriveRoute() && ReturnToMainPanel(play));
    play.Restart();
    ASSERT_TRUE(play.WaitForScene(kMenuScene) && ReturnToMainPanel(play));
    EXPECT_THAT(Surprises(play), testing::IsEmpty());
}

TEST(QuietLog, InEachWeatherAndOverTheHills) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kMenuScene});
    play.frameTime = 1.0f / 30;
    ASSERT_TRUE(SetOff(play, {"MODE_CITY", "MENU_NEXT", "CITY_MAP1", "MENU_NEXT", "WEATHER_RAINY"}));
    play.Run(10);
    ASSERT_TRUE(ReturnToMainPanel(play));
    ASSERT_TRUE(SetOff(play, {"MODE_CAREER", "MENU_NEXT", "CITY_ROZUZORU", "MENU_NEXT", "WEATHER_NIGHT"}));
    // This ride is in another town, so the driver is handed the layout of map2 instead of being
    // built from the session alone.
    ASSERT_TRUE(CareerDriver(play, art::MapLayout::Load("map2")).PullIn() && ReturnToMainPanel(play));
    // This save begins without the hill map, so the download is one of the presses.
    ASSERT_TRUE(SetOff(play, {"MODE_OFFROAD", "DownloadOffroad", "MENU_NEXT", "WEATHER_SUNNY"}));
    ASSERT_TRUE(Driver(play).FollowUntil(OffroadRoute(), [&] { return play.log.Has("Mission Complete!"); }));
    ASSERT_TRUE(play.ui.ClickWhenReady("ResultContinue") && ReturnToMainPanel(play));
    EXPECT_THAT(Surprises(play), testing::IsEmpty());
}

}  // namespace
}  // namespace busline
