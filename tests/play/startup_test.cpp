/*
 * Follows the game from its entry scene through loading to a booted map, both when all goes well
 * and when the server, the connection or the profile lets it down. The sessions differ in saved
 * values, screen size, server and opening scene; one that names no scene begins at the entry. Each
 * test then runs game time and reads the active scene, the visible texts or the saved values.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/device/device.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/shell/localization.h"
#include "game/world/graphics_quality.h"
#include "support/play_session.h"
#include "support/scripted_server.h"

namespace busline {
namespace {

TEST(Startup, ANewPlayerGoesFromTheEntrySceneIntoTheCity) {
    PlaySession play;
    play.Step();
    EXPECT_TRUE(IsShown("Version: " BUSLINE_VERSION));
    play.Shot("entry");

    ASSERT_TRUE(play.WaitForScene(kLoadingScene));
    // The loading scene has to last longer than this, so that the player can see it.
    play.Run(1.5f);
    EXPECT_EQ(Scenes::Active().Name(), kLoadingScene);
    play.Shot("loading");

    ASSERT_TRUE(play.RunUntil([] { return IsShown("Preparing scene..."); }));
    play.Shot("boot");
    ASSERT_TRUE(play.WaitForBoot());
    EXPECT_EQ(Scenes::Active().Name(), kCityMap);
    EXPECT_TRUE(LiveDataManager::Instance());
}

/// A tip of the loading screen is in the language that the player has, which is English before any is chosen.
TEST(Startup, TheLoadingTipIsInThePlayersLanguage) {
    const std::tuple<const char*, IVec2> kEditions[] = {{kEnglish, {1024, 768}},
                                                        {kEnglish, {2400, 1080}},
                                                        {kSinhala, {1280, 720}},
                                                        {kSinhala, {1024, 768}},
                                                        {kSinhala, {2400, 1080}}};
    for (const auto& [language, size] : kEditions) {
        SCOPED_TRACE(language);
        // The English runs save no language at all, so they test the default, while the Sinhala
        // runs save theirs under the language's own key.
        PlaySession play(
            {.saved = language == kEnglish ? SavedValues{} : SavedValues{{kLanguage.Name(), language}}, .size = size});
        ASSERT_TRUE(play.WaitForScene(kLoadingScene));
        play.Run(1);
        // Any of the six tips may come up. Each is looked up in the expected language and not in
        // the current one, so a tip in the wrong language does not match.
        const auto isTip = [&](int number) {
            return IsShown(LocalizedIn(language, fmt::format("LOADING_TIP_{}", number)));
        };
        EXPECT_TRUE(std::ranges::any_of(std::array{1, 2, 3, 4, 5, 6}, isTip));
        play.Shot(fmt::format("loading-{}-{}x{}", language, size.x, size.y));
    }
}

TEST(Startup, OnlyTheFirstLaunchChoosesTheQuality) {
    PlaySession play;
    play.Step();
    // The -1 would mean that nothing is saved, so reading 0 shows that the launch itself stored a
    // choice.
    EXPECT_EQ(kGraphicsQuality.GetOr(-1), 0);
    kGraphicsQuality.Set(2);
    // The saved values outlive the restart. A second choice at launch would put the 2 back to 0.
    play.Restart();
    play.Step();
    EXPECT_EQ(kGraphicsQuality.Get(), 2);
}

TEST(Startup, AStoppedServerIsReportedAfterTenSeconds) {
    // The temporary server is destroyed when this declaration ends, so the session is left with an
    // address where it no longer answers.
    PlaySession play({.server = ScriptedServer().Url()});
    // The two runs lie on either side of the limit: nothing at 9.5 seconds, the message by 10.5.
    play.Run(9.5f);
    EXPECT_FALSE(IsShown("Server down!"));
    play.Run(1);
    EXPECT_TRUE(IsShown("Server down!"));
    EXPECT_FALSE(CanClick("Retry"));
    play.Shot("server-down");
    play.ui.Click("Exit");
    EXPECT_TRUE(Engine::Current().WantsToQuit());
}

TEST(Startup, MaintenanceKeepsThePlayerAtTheEntry) {
    PlaySession play({.saved = {{kLanguage.Name(), kSinhala}}, .size = {1024, 768}});
    // Announced before the first frame, so the game cannot slip past the entry beforehand.
    play.Server().Announce({.maintenance = true});
    play.Run(12);
    EXPECT_TRUE(IsShown("සේවාදායකය නඩත්තු කෙරෙමින් පවතී!"));
    EXPECT_TRUE(IsShown("අනුවාදය: " BUSLINE_VERSION));
    EXPECT_EQ(Scenes::Active().Name(), kEntryScene);
    play.Shot("maintenance-sinhala");
}

TEST(Startup, TheLoadingSceneWaitsForAConnection) {
    PlaySession play({.size = {1680, 720}});
    // Set before the first frame, so the game finds no connection from the start.
    Device::Get().reachability = Reachability::None;
    play.Step();
    EXPECT_TRUE(CanClick("Retry"));
    play.Shot("no-connection");
    play.Run(8);
    EXPECT_EQ(Scenes::Active().Name(), kLoadingScene);

    // A local network is enough, and the game goes on by itself: Retry is not clicked.
    Device::Get().reachability = Reachability::LocalNetwork;
    EXPECT_TRUE(play.WaitForScene(kWorldScene, 8));
}

// The parameters are the language and the screen size.
struct ProfileNotice : testing::TestWithParam<std::tuple<const char*, IVec2>> {};

TEST_P(ProfileNotice, TheStartUpSyncIsToldOnTheScreenThatThePlayerIsOn) {
    const auto [language, size] = GetParam();
    // The comparison goes through a string_view, as two char pointers would be compared by address
    // and not by text.
    const bool isSinhala = language == std::string_view(kSinhala);
    const std::string loading = isSinhala ? "පැතිකඩ පූරණය වෙමින්..." : "Loading profile...";
    const std::string offline = isSinhala ? "නොබැඳි දත්ත භාවිත කරමින්..." : "Using offline data...";
    // The order of these declarations matters: the session is destroyed first, then the scripted
    // server, the game server and its folder, so none goes while a later one still uses it.
    TempFolder serverFolder;
    GameServer server{{.dataFolder = serverFolder.Path(), .contentFolder = Resources::InstallFolder() / "content"}};
    ScriptedServer line{server.Url()};
    // The session talks to the scripted server, which was given the game server's address. Every
    // profile request gets a 500, so the sync has to fall back on offline data.
    line.Always(ServerPath::kGetProfile, {.code = 500});
    PlaySession play(
        {.saved = ReturningPlayer({{kLanguage.Name(), std::string(language)}}), .server = line.Url(), .size = size});

    ASSERT_TRUE(play.WaitForScene(kLoadingScene));
    ASSERT_TRUE(play.RunUntil([&] { return IsShown(loading); }, 1));
    play.Shot(fmt::format("loading-profile-{}-{}", language, size.x));
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    play.Step(2);
    EXPECT_TRUE(IsShown(loading)) << "the menu takes the notice over";
    ASSERT_TRUE(play.RunUntil([&] { return IsShown(offline); }, 10));
    play.Shot(fmt::format("menu-offline-profile-{}-{}", language, size.x));
    // The offline notice also has to go away by itself.
    EXPECT_TRUE(play.RunUntil([&] { return !IsShown(offline); }, 1.5f));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ProfileNotice,
                         testing::Values(std::tuple(kEnglish, IVec2{1280, 720}),
                                         std::tuple(kSinhala, IVec2{1024, 768})),
                         [](const auto& info) {
                             // The names of a suite's cases have to differ, so the width is joined
                             // to the language.
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param).x);
                         });

TEST(Startup, AMapOpenedDirectlyGoesThroughTheBoot) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot(5));
    EXPECT_EQ(Scenes::Active().Name(), kCityMap);
    // Opening a map directly must not skip the sync with the server.
    EXPECT_TRUE(play.log.Has("Server sync SUCCESS"));
}

}  // namespace
}  // namespace busline
