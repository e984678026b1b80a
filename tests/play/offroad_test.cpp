/*
 * Plays the off-road mission from its download in the menu to the payment of its reward, and tries
 * its barriers, its texts and its weather. The long test puts a scripted line between game and
 * server, so that it can count what the game asked for and sent. Other tests start straight on the
 * off-road map. The driving is done by Driver, whose per-frame hook DriveToTheFinish() uses to
 * read the clock and take pictures.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "game/bus/fuel/fuel_tank.h"
#include "game/missions/offroad/offroad_end_trigger.h"
#include "game/missions/offroad/offroad_mission_timer.h"
#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "support/driver.h"
#include "support/hill_route.h"
#include "support/play_session.h"
#include "support/scripted_server.h"

namespace busline {
namespace {

using art::HillRoad;

constexpr int kCoinsAtStart = 5000;

// Looks among inactive objects too, so a fader that was merely switched off still counts as left
// behind.
bool HasFader() {
    return std::ranges::any_of(AllObjects(Inactive::Include),
                               [](auto* object) { return Contains(object->Name(), "Fader"); });
}

void Press(const PlaySession& play, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        ASSERT_TRUE(play.ui.ClickWhenReady(control));
        // Gives each press 0.6 s to take effect before the next control is looked for.
        play.Run(0.6f);
    }
}

/// Drives briskly to the finish, taking pictures on the way, and gives the time that the clock last showed.
float DriveToTheFinish(PlaySession& play) {
    // The keys are distances along the route. They must lie in driving order, as only the first
    // entry is compared with the progress.
    std::map<float, std::string> sights{{165, "tea-gardens"}, {812, "waterfall"}, {868, "bridge"},
                                        {1085, "hairpin"},    {1660, "turbines"}, {1925, "finish"}};
    float seconds = 0;
    Driver driver(play);
    driver.cruiseSpeed = 50;
    driver.runFrame = [&] {
        // The clock is read before the step, so the value returned is the one from just before the
        // frame that completed the mission.
        seconds = OffroadMissionTimer::Instance()->GetElapsedTime();
        play.Step();
        // At most one picture is taken a frame, and extract() removes its entry so that it is not
        // taken again. At progress 870 with both 812 and 868 still due, the waterfall comes now
        // and the bridge on the next frame. The check for an empty map must come first, since
        // begin() has nothing to point to then.
        if (sights.empty() || driver.Progress() < sights.begin()->first) return;
        play.Shot("offroad-" + sights.extract(sights.begin()).mapped());
    };
    EXPECT_TRUE(driver.FollowUntil(OffroadRoute(), [&] { return play.log.Has("Mission Complete!"); }));
    return seconds;
}

TEST(Offroad, IsDownloadedDrivenPaidOnceAndKept) {
    const TempFolder serverFolder;
    const GameServer server(
        {.dataFolder = serverFolder.Path(), .contentFolder = Resources::InstallFolder() / "content"});
    // The game is given this line's address and not the server's own, which is what lets the test
    // look up its requests later.
    ScriptedServer line(server.Url());
    PlaySession play({.saved = ReturningPlayer(), .server = line.Url()});
    Press(play, {"MENU_PLAY", "MODE_OFFROAD", "MENU_NEXT", "MENU_DRIVE"});
    EXPECT_TRUE(IsShown("Please download this map first!"));
    Press(play, {"Back", "DownloadOffroad"});
    play.Shot("offroad-download");
    Press(play, {"MENU_NEXT", "MENU_DRIVE"});
    ASSERT_TRUE(play.WaitForBoot());
    play.Run(1);
    play.Shot("offroad-start");
    const float seconds = DriveToTheFinish(play);
    EXPECT_THAT(seconds, testing::AllOf(testing::Gt(155), testing::Le(180))) << "five stars are for a good drive";
    EXPECT_GT(Driver::Car().AddOn<Ostrel_FuelTank>()->Fraction(), 0.5f);

    play.Run(9.6f);
    play.Shot("offroad-result-fireworks");
    play.Run(2.5f);
    play.Shot("offroad-result");
    EXPECT_LT(std::abs(Driver::Car().Speed()), 1);
    const HillRoad road(OffroadLayout());
    EXPECT_GT(Distance(Driver::Bus().Position(), road.center.Points().back()), 10);
    EXPECT_TRUE(IsShown("1500 coins") && IsShown("1000xp") && IsShown("Meedumala"));
    // The result already shows 1500 coins, but the balance may change only with the press on
    // Continue: 5000 here, 6500 after it.
    EXPECT_EQ(kCoins.Get(), kCoinsAtStart);

    play.ui.Click("ResultContinue");
    EXPECT_EQ(kCoins.Get(), kCoinsAtStart + 1500);
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    play.Run(1);
    EXPECT_FALSE(HasFader());
    EXPECT_EQ(play.log.Count("Forcing immediate backend save"), 1);
    // The saved endpoint is a full address, while the line lists requests by path, so the length
    // of the line's own address is cut off its front.
    const std::string coinsPath = LinkManager::set_Total_Coins->substr(line.Url().size());
    // ElementsAre with one matcher also demands that there was exactly one such request. It
    // carries the reward of 1500 and not the new balance of 6500.
    EXPECT_THAT(line.Requests(coinsPath), testing::ElementsAre(testing::HasSubstr(R"("coins":1500)")));
    EXPECT_THAT(line.Requests(ServerPath::kSetProfile),
                testing::Contains(testing::HasSubstr(R"("totaldistance":65)")).Times(1));

    play.Restart();
    Press(play, {"MENU_PLAY", "MODE_OFFROAD", "MENU_NEXT", "MENU_DRIVE"});
    ASSERT_TRUE(play.WaitForBoot());
    EXPECT_TRUE(Scenes::Find(kOffroadMap));
    // Still one request after the second run, so the map was opened from what the first run had
    // kept.
    EXPECT_EQ(line.Requests("/content/offroad.bundle").size(), 1);
}

TEST(Offroad, TheBarriersHoldTheBusWithoutSnaggingIt) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kOffroadMap});
    ASSERT_TRUE(play.WaitForBoot());
    const HillRoad road(OffroadLayout());
    ASSERT_TRUE(Driver(play).GetReady());

    // With the wheel left straight, the walls alone lead it over both bridges and round the first hairpin.
    Input::Push(input::KeyDown{Key::W});
    for (int second = 0; second < 120; ++second) {
        play.Run(1);
        // Checked once a second, so a failure tells the second at which the bus had left the road.
        ASSERT_LT(road.center.DistanceTo(Driver::Bus().Position()), HillRoad::kWidth / 2) << second;
    }
    Input::Push(input::KeyUp{Key::W});
    // Taken before the reset, as the place to which the bus must return: near the same distance
    // along the road, but in its middle.
    const float along = road.center.Nearest(Driver::Bus().Position());
    EXPECT_GT(along, 1200);

    play.ui.Click("Reset");
    play.Run(2);
    EXPECT_LT(Distance(Driver::Bus().Position(), road.center.PointAt(along)), 18);
    EXPECT_LT(road.center.DistanceTo(Driver::Bus().Position()), 0.5f);
}

TEST(Offroad, TheClockTheResultAndTheAdFitEveryScreenAndNameTheMadeUpHills) {
    for (const std::string language : {kEnglish, kSinhala}) {
        for (const IVec2 size : {IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2400, 1080}}) {
            const std::string edition = fmt::format("{}-{}x{}", language, size.x, size.y);
            SCOPED_TRACE(edition);
            PlaySession play({.saved = ReturningPlayer({{"Language", language}, {"coins", 1234567}}),
                              .scene = kOffroadMap,
                              .size = size});
            ASSERT_TRUE(play.WaitForBoot());
            play.Run(3);
            play.Shot("offroad-" + edition);
            // Ends the mission without the drive, which would otherwise be repeated for each
            // language and screen size.
            FindFirst<OffroadEndTrigger>()->Test3Star();
            play.Run(12);
            play.Shot("offroad-result-" + edition);
            EXPECT_TRUE(IsShown(Localized("OFFROAD_FROM")) && IsShown(Localized("OFFROAD_TO")));

            ASSERT_TRUE(play.ui.ClickWhenReady("WatchAd"));
            play.Run(1);
            EXPECT_TRUE(IsShown(Localized("AD_TAGLINE")));
            play.Shot("ad-card-" + edition);
        }
    }
}

TEST(Offroad, PlaysInRainAndAtNight) {
    for (const auto& [mode, name] : {std::pair{1, "rain"}, {2, "night"}}) {
        PlaySession play({.saved = ReturningPlayer({{"ENV_MODE", mode}}), .scene = kOffroadMap});
        ASSERT_TRUE(play.WaitForBoot());
        play.ui.PressKey(Key::L);
        play.Run(1);
        play.Shot(fmt::format("offroad-{}-start", name));
        Driver driver(play);
        // Only the first stretch is driven, up to progress 170 and with a limit of 40, as the test
        // is about errors and looks in these conditions.
        EXPECT_TRUE(driver.FollowUntil(OffroadRoute(), [&] { return driver.Progress() > 170; }, 40));
        play.Shot(fmt::format("offroad-{}", name));
        EXPECT_THAT(play.log.Problems(Log::Level::Error), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace busline
