/*
 * Walks through the menu as a player would, by clicks, keys and typed text, and checks what
 * reaches the saved values, the server and the next scene. The main fixture runs a local game
 * server behind a scripted line, opens sessions against it and pauses after each click until the
 * panel has switched. Because the server outlives a session, a test can restart or open a second
 * game and see what the first one stored. The remaining code compares pictures: of the graphics
 * levels, and of each panel in two languages and three screen sizes.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/ui/text_field.h"
#include "game/menus/flow/card_focus_controller.h"
#include "game/menus/menu_manager.h"
#include "game/menus/profile/avatar_profile_ui_manager.h"
#include "game/menus/profile/profile_entry_manager.h"
#include "game/missions/career/mission_manager.h"
#include "game/playerdata/leaderboard/bus_leader_board_manager.h"
#include "game/playerdata/leaderboard/bus_leader_board_ui.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/localization.h"
#include "game/world/quality_toggle_group.h"
#include "game/world/weather/environment_mode.h"
#include "kits/vehicle/settings.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/shell/saved_preferences.h"
#include "support/play_session.h"
#include "support/screenshot.h"
#include "support/scripted_server.h"

namespace busline {
namespace {

using Controls = std::vector<const char*>;

// Click lets this much time pass after each control, so that the next one is on a panel that has
// finished its switch.
constexpr float kSwitchTime = 0.6f;

// The server parts are declared before the session because Open passes the line's address to it.
// The session is optional so that a test can choose the saved values, or announce something on the
// server, before the game starts.
struct Menu2 : testing::Test {
    TempFolder serverFolder;
    GameServer server{{.dataFolder = serverFolder.Path(), .contentFolder = Resources::InstallFolder() / "content"}};
    ScriptedServer line{server.Url()};
    std::optional<PlaySession> play;

    // Opening again replaces the running session with a new one, while the server keeps its
    // profiles. This is how a test plays a second player's game.
    void Open(SavedValues saved = ReturningPlayer(), IVec2 size = {1280, 720}) {
        play.emplace(PlayOptions{.saved = saved, .scene = kMenuScene, .server = line.Url(), .size = size});
        AwaitMenu();
    }

    // The first run is marked as done but no name or number is saved, so the menu begins with the
    // entry form.
    void OpenWithoutIdentity() { Open({{kFirstRunDone.Name(), 1}}); }

    void AwaitMenu() {
        ASSERT_TRUE(play->WaitForScene(kMenuScene));
        play->Run(1);
    }

    void Click(const Controls& controls) {
        for (const char* control : controls) {
            play->ui.Click(control);
            play->Run(kSwitchTime);
        }
    }

    void Enter(const std::string& name, const std::string& number) {
        play->ui.Type("NameField", name);
        play->ui.Type("NumberField", number);
        Click({"ENTRY_START"});
    }

    // Three frames are enough for the key to be handled, but not for a panel switch to end. Tests
    // that need the finished switch let more time pass themselves.
    void Escape() {
        play->ui.PressKey(Key::Escape);
        play->Step(3);
    }

    // The request goes to the server itself and not through the scripted line, so faults set for
    // the game don't touch the test's own questions. The session has to be open, since its frames
    // carry the wait. An unreadable reply becomes an empty Json.
    Json Ask(std::string_view path, const std::string& body) {
        const HttpRequest request = Http::PostJson(server.Url().append(path), body);
        EXPECT_TRUE(play->RunUntil([&] { return request.IsDone(); }));
        return Json::Parse(request.Result().text).value_or(Json());
    }

    ProfileDataV2 OnServer() {
        const Json reply = Ask(ServerPath::kGetProfile, RequestFor(kTestPhoneNumber).Text());
        return FromJson<ProfileDataV2>(reply["data"].Text()).value();
    }

    // The rivals differ in level and distance, which gives the board a clear order. Integer
    // division makes the levels 40, 20, 13, 10, 8, 6 and 5, and the distances fall from 2400 to
    // 342. The distance is sent in a second request, after the profile exists.
    void AddRivals() {
        int index = 0;
        for (const char* name : {"Chaminda Perera", "ශ්‍රියානි කුමාරිහාමි",
                                 "Fathima", "Kumar", "Lasith", "Ishara", "Dinuka"}) {
            ProfileDataV2 rival = NewPlayerProfile(fmt::format("071555010{}", ++index), name);
            rival.avatarindex = index;
            rival.level = 40 / index;
            Ask(ServerPath::kSetProfile, ToJson(rival));
            Ask(ServerPath::kSetProfile, RequestFor(rival.phone_number).Set("totaldistance", 2400 / index).Text());
        }
    }
};

TEST_F(Menu2, EveryChoiceReachesTheWorldSceneAsItsRequest) {
    struct Row {
        Controls clicks;
        std::string map;
        int isFetched, isFreeDrive, card, weather;
    };
    // Each row lists the clicks between play and drive, then the values they have to leave behind.
    // The rows with Back show what a step back resets: the fifth chooses the coast, goes back and
    // ends up with the city map again.
    const Row rows[] = {
        {{"MODE_CITY", "MENU_NEXT", "CITY_ROZUZORU", "MENU_NEXT", "WEATHER_NIGHT"}, kCoastMap, 0, 1, 2, 2},
        {{"MENU_NEXT", "MENU_NEXT"}, kCityMap, 0, 1, 2, 0},
        {{"MODE_OFFROAD", "MENU_NEXT", "WEATHER_RAINY"}, kOffroadMap, 1, 0, 1, 1},
        {{"MENU_NEXT", "Back", "MODE_CAREER", "MENU_NEXT", "CITY_ROZUZORU", "MENU_NEXT"}, kCoastMap, 0, 0, 0, 0},
        {{"MENU_NEXT", "CITY_ROZUZORU", "MENU_NEXT", "Back", "MENU_NEXT"}, kCityMap, 0, 0, 0, 0},
        {{"MENU_NEXT", "CITY_GREATER_ROZUZORU", "MENU_NEXT"}, kRozuzoruMap, 1, 0, 0, 0},
    };
    Open();
    // With an empty world scene, no boot consumes the request.
    Scenes::SetBuildList({MenuSceneRecipe(), {kWorldScene, SceneBuilder([](Scene&) {})}});
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        // Without a downloader the menu doesn't refuse maps that have to be fetched, so those rows
        // can drive too. Each return to the menu builds a new manager, so this is repeated for
        // each row.
        FindFirst<MenuManager>()->mapDownloader = nullptr;
        // The mark is removed first, so the 1 expected below can only come from this row's own
        // drive.
        kFromMenuFlow.Delete();
        Click({"MENU_PLAY"});
        Click(row.clicks);
        Click({"MENU_DRIVE"});
        ASSERT_TRUE(play->WaitForScene(kWorldScene));
        // Comparing tuples checks all six values at once and prints them together when one is
        // wrong.
        EXPECT_EQ(std::tuple(kNextPlayableScene.Get(), kUseFetchables.Get(), kDisableMissions.Get(),
                             kLastSelectedMode.Get(), kEnvironmentMode.Get(), kFromMenuFlow.Get()),
                  std::tuple(row.map, row.isFetched, row.isFreeDrive, row.card, row.weather, 1));
        Scenes::Load(kMenuScene);
        AwaitMenu();
    }
}

TEST_F(Menu2, AMapThatIsNotDownloadedIsRefusedInThePlayersLanguage) {
    for (const auto& [language, refusal] :
         {std::pair(kEnglish, "Please download this map first!"), std::pair(kSinhala, "කරුණාකර පළමුව මෙම සිතියම බාගන්න!")}) {
        Open(ReturningPlayer({{kLanguage.Name(), std::string(language)}}));
        Click({"MENU_PLAY", "MODE_OFFROAD", "MENU_NEXT", "MENU_DRIVE"});
        EXPECT_TRUE(IsShown(refusal) && CanClick("MENU_DRIVE")) << language;
    }
}

TEST_F(Menu2, AFreeDriveBootsWithoutMissions) {
    Open();
    Click({"MENU_PLAY", "MODE_CITY", "MENU_NEXT", "MENU_NEXT", "MENU_DRIVE"});
    ASSERT_TRUE(play->WaitForBoot());
    play->Run(1);
    EXPECT_EQ(Scenes::Active().Name(), kCityMap);
    const auto* missions = FindFirst<MissionManager>();
    // Either outcome will do: a scene without a mission manager, or one whose manager is switched
    // off.
    EXPECT_FALSE(missions && missions->IsActiveAndEnabled());
}

TEST_F(Menu2, EscapeIsTheBackKey) {
    Open();
    for (const Controls& way : std::vector<Controls>{{"MENU_SETTINGS"},
                                                     {"MENU_LEADERBOARD"},
                                                     {"Wallet"},
                                                     {"Profile"},
                                                     {"MENU_PLAY", "MENU_NEXT", "CITY_ROZUZORU", "MENU_NEXT"}}) {
        Click(way);
        // This proves that the way really left the main panel. Otherwise the check after Escape
        // would pass without Escape doing anything.
        ASSERT_FALSE(CanClick("MENU_PLAY"));
        Escape();
        ASSERT_TRUE(CanClick("MENU_PLAY")) << way[0];
    }
    // The last way chose the coast map, so Escape has to undo the choice in the saved request as
    // well as on the cards.
    EXPECT_EQ(kNextPlayableScene.Get(), kCityMap);
    const CardFocusController& cities = *FindFirst<MenuManager>()->cityCards;
    EXPECT_EQ(cities.SelectedIndex(), 0);
    for (int i = 0; i < std::ssize(cities.cards); ++i) {
        EXPECT_FLOAT_EQ(cities.cards[i].contentRoot->LocalScale().x, i == 0 ? cities.largeScale : cities.smallScale)
            << "the city cards are hidden when they are reset";
    }

    // The click goes straight to the session here, without the pause that Click adds, so Escape
    // arrives while the panels are still switching.
    play->ui.Click("MENU_SETTINGS");
    Escape();
    play->Run(1);
    EXPECT_TRUE(CanClick("MENU_PLAY")) << "in the middle of a switch";

    Click({"Profile", "PROFILE_CHANGE_NAME", "NewNameField"});
    Escape();
    EXPECT_TRUE(CanClick("PROFILE_SAVE")) << "the first press only leaves the field";
}

TEST_F(Menu2, TheQuitPopupAlwaysGivesTimeBack) {
    Open();
    Escape();
    EXPECT_EQ(Time::Scale(), 0);
    // The popup is opened a second time while it is already up. If that stored the current scale
    // of 0 as the one to return to, staying would leave the game frozen.
    FindFirst<MenuManager>()->OpenQuitPopup();
    Click({"QUIT_STAY"});
    EXPECT_EQ(Time::Scale(), 1);

    Click({"Quit"});
    Escape();
    EXPECT_EQ(Time::Scale(), 1);
    Click({"Quit", "QUIT_LEAVE"});
    EXPECT_TRUE(Engine::Current().WantsToQuit());
}

TEST_F(Menu2, SettingsHoldFromTheNextStartWithoutTheMenu) {
    Open();
    Click({"MENU_SETTINGS"});
    // The drag ends beyond the slider's left edge, so the value has to stop at its lower end. That
    // makes the exact comparison with 0 after the restart possible.
    play->ui.Drag("EffectsSlider", {0.7f, 0.5f}, {-0.1f, 0.5f});
    Click({"SETTINGS_GRAPHICS", "QUALITY_MEDIUM", "SETTINGS_ABOUT", "ABOUT_PRIVACY"});
    EXPECT_THAT(Device::Get().OpenedUrls(), testing::SizeIs(1));
    Click({"SETTINGS_LANGUAGE", "සිංහල"});
    EXPECT_TRUE(IsShown("සැකසුම්"));

    // With no scene given, the restart takes the game's normal start, and the values are read
    // after two frames. They have to be applied by the start itself, not by the settings panel.
    play->options.scene = "";
    play->Restart();
    play->Step(2);
    EXPECT_EQ(Audio::GroupVolume(SoundGroup::Effects), 0);
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_TRUE(Ostrel_Settings::Instance().useSkidmarks && !Ostrel_Settings::Instance().useTireSmoke);
}

TEST_F(Menu2, TheEntryExplainsARefusalAndIsAskedOnce) {
    OpenWithoutIdentity();
    Escape();
    Click({"QUIT_STAY"});
    // With its spaces trimmed the name has one character, which is below the minimum of two.
    Enter(" N ", kTestPhoneNumber);
    EXPECT_TRUE(IsShown("2 to 20 characters"));
    // These have six digits, sixteen digits, and ten characters of which two are letters: one too
    // few, one too many and one of the wrong kind.
    for (const char* number : {"077123", "0771234567890123", "07712345ab"}) {
        Enter("නිමල්", number);
        EXPECT_TRUE(IsShown("7 to 15 digits")) << number;
    }
    play->ui.Click("NameField");
    play->ui.PressKey(Key::Tab);
    play->Step(2);
    EXPECT_EQ(TextField::Current(), FindVisible("NumberField")->Get<TextField>());
    // The space and the dash have to be dropped before the number is used. The profile is later
    // looked up on the server under the plain test number and would not be found otherwise.
    play->ui.Type("NumberField", "077 123-4567");
    play->ui.PressKey(Key::Enter);
    play->Run(1);
    EXPECT_TRUE(CanClick("MENU_PLAY") && IsShown("නිමල්") && IsShown("1000"));
    EXPECT_EQ(OnServer().name, "නිමල්");

    play->Restart();
    AwaitMenu();
    EXPECT_TRUE(CanClick("MENU_PLAY"));
}

TEST_F(Menu2, AFailedFirstLookupNeitherStrandsThePlayerNorOverwritesTheProfile) {
    OpenWithoutIdentity();
    ProfileDataV2 veteran = NewPlayerProfile(kTestPhoneNumber, "Veteran");
    veteran.coins = 77000;
    veteran.buses = {1, 2};
    Ask(ServerPath::kSetProfile, ToJson(veteran));

    // Only the lookup fails, while uploads still get through. The game therefore can't know that
    // this number already has a profile, yet it could overwrite it.
    line.Always(ServerPath::kGetProfile, {.code = 500});
    Enter("Nimal", kTestPhoneNumber);
    Click({"Profile", "PROFILE_CHANGE_AVATAR", "avatar_3", "PROFILE_SET_AVATAR"});
    // Coins, an avatar and a list of buses are all changed while the profile is unknown. Each of
    // them could cause an upload with a new player's progress.
    LiveDataManager::Instance()->ModifyCoins(10);
    LiveDataManager::Instance()->CommitNow();
    ProfileManager::Instance()->UpdateArrayField("buses", {1});
    // The long run gives delayed or repeated uploads time to arrive before the server is asked.
    play->Run(12);
    EXPECT_EQ(ProgressStamp(OnServer()), ProgressStamp(veteran));

    // With the lookup working again, the next start has to bring back the veteran's name and coins
    // in place of what was entered in the meantime.
    line.Forget(ServerPath::kGetProfile);
    play->Restart();
    AwaitMenu();
    EXPECT_TRUE(IsShown("Veteran") && IsShown("77000"));
}

TEST_F(Menu2, TheEntrysUploadGrantsNoItems) {
    Open();
    // The list holds a word and an empty entry between two numbers. The upload has to keep 3 and 4
    // and skip the rest, and a part without saved values has to stay empty.
    OwnedAccessories("mirrors").Set("3,x,,4");
    ProfileEntryManager::APISaveData();
    play->Step(3);
    const AccessoriesData parts = OnServer().accessories.value();
    EXPECT_THAT(parts.mirrors, testing::ElementsAre(3, 4));
    EXPECT_THAT(parts.bumpers, testing::IsEmpty());
}

TEST_F(Menu2, TheProfileScreenSavesTheDriverAndTheNameUnderEveryKey) {
    Open();
    Click({"Profile", "PROFILE_CHANGE_AVATAR", "avatar_5", "PROFILE_SET_AVATAR", "PROFILE_CHANGE_NAME"});
    // Trimmed, this is a single letter, so the save is refused and the old name stays. The next
    // attempt has enough letters and is stored without its spaces.
    play->ui.Type("NewNameField", " S ");
    Click({"PROFILE_SAVE"});
    EXPECT_EQ(kPlayerName.Get(), "Nimal") << "refused by both";
    play->ui.Type("NewNameField", "  Saman  ");
    Click({"PROFILE_SAVE"});
    // The avatar is saved under four keys, as a number and as a name. A key that was forgotten
    // would let one screen show the old picture.
    EXPECT_EQ(
        std::tuple(kPlayerName.Get(), kAvatarIndex.Get(), kAvatarId.Get(), kPanelAvatar.Get(), kProfileIndex.Get()),
        std::tuple(std::string("Saman"), 5, std::string("avatar_5"), 5, 5));

    // A second choice shows that the keys also move together when they already hold a value.
    Click({"PROFILE_CHANGE_AVATAR", "avatar_2", "PROFILE_SET_AVATAR"});
    EXPECT_EQ(std::tuple(kAvatarIndex.Get(), kPanelAvatar.Get()), std::tuple(2, 2));
    play->Restart();
    AwaitMenu();
    EXPECT_EQ(FindFirst<ProfileEntryManager>()->selectedAvatar->Name(), "avatar_2");
}

TEST_F(Menu2, ANewNameAndAvatarShowOnASecondGamesLeaderboard) {
    Open();
    Click({"Profile", "PROFILE_CHANGE_AVATAR", "avatar_5", "PROFILE_SET_AVATAR", "PROFILE_CHANGE_NAME"});
    play->ui.Type("NewNameField", "<b>Saman</b>");
    Click({"PROFILE_SAVE"});

    // This ends the first game and starts another on the same server, so the board can only know
    // the changed name and avatar from there.
    OpenWithoutIdentity();
    Enter("Second", "0719999999");
    Click({"MENU_LEADERBOARD"});
    // The same check runs after the first load and after the failed refresh, which has to leave
    // the loaded rows in place. The long name is cut to its first eight characters and two dots,
    // its tags count as plain text, and the number shows only its last four digits.
    const auto expectFirstPlayer = [] {
        const SceneObject* name = FindVisible("<b>Saman..");
        ASSERT_TRUE(name);
        const StandingView& view = name->GetInParents<LeaderboardEntry>()->view;
        EXPECT_EQ(view.profileImage->sprite, BusLeaderBoardManager::Instance()->GetAvatar(5));
        EXPECT_EQ(view.phoneNumberText->text, "XXXXXX4567");
    };
    expectFirstPlayer();

    line.Always(ServerPath::kLeaderboard, {.code = 500});
    Click({"BOARD_REFRESH"});
    EXPECT_TRUE(IsShown("Failed to load leaderboard"));
    expectFirstPlayer();
}

/// How far two pictures of the same size are apart: the mean difference of their channels, out of 255.
double Difference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Color32 p = a.Pixels()[i];
        const Color32 q = b.Pixels()[i];
        // The sum is taken over three channels for each pixel, hence the division by three times
        // the pixel count. Pictures that differ by 30 in red alone are 10 apart.
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / (3.0 * a.Pixels().size());
}

TEST(GraphicsQuality, EachOfTheFourLevelsLooksDifferent) {
    PlaySession play({.saved = ReturningPlayer({{kDisableMissions.Name(), 1}}), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot());
    play.Run(1);
    // The world is stopped so that moving things don't add to the differences. What remains comes
    // from the graphics level.
    Time::SetScale(0);
    auto& qualities = Scenes::Active().Create("Qualities").Add<QualityToggleGroup_Ostrel>();
    qualities.options = QualityOptions();
    const auto pictureAt = [&](int option) {
        qualities.Select(option);
        // The frames give the chosen level time to reach the picture before it is taken.
        play.Step(3);
        play.Shot(fmt::format("quality-{}", option));
        return TakeScreenshot();
    };
    std::vector<Bitmap> pictures;
    for (int option = 0; option < Quality::kLevelCount; ++option) pictures.push_back(pictureAt(option));
    // Measured: 6.3, 1.2 and 8.1 from one level to the next, 0.03 for the same one again.
    EXPECT_LT(Difference(pictures.back(), pictureAt(Quality::kLevelCount - 1)), 0.1);
    // Only neighbouring levels are compared. The limit of 0.5 lies well above the difference
    // between two pictures of the same level and below the smallest step between levels.
    for (int option = 1; option < Quality::kLevelCount; ++option) {
        EXPECT_GT(Difference(pictures[option - 1], pictures[option]), 0.5) << option;
    }
}

/// Whether the whole of the depot's name board lies inside the menu's picture, with a margin.
bool ShowsTheDepotsName() {
    const auto* hall = FindNamed("Hall")->Get<MeshRenderer>();
    const auto& model = hall->GetModel();
    // The board is the part of the hall's model whose material has this name. A model without it
    // counts as not showing the board.
    const auto board = std::ranges::find(model, "Depot board", [](const Surface& slot) { return slot.material->name; });
    if (board == model.end()) return false;
    const Bounds bounds = board->mesh->LocalBounds().Transformed(hall->Owner().WorldMatrix());
    constexpr float kMargin = 0.02f;
    // Four corners of one side of the board's box are projected: both x and both y values at its
    // smallest z. One corner outside is enough to fail.
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float y : {bounds.min.y, bounds.max.y}) {
            const Vec3 at = Camera::Main()->WorldToViewport({x, y, bounds.min.z});
            // A point with z of 0 or less isn't in front of the camera, so its x and y mean
            // nothing. The others have to lie between 0.02 and 0.98 of the picture on both axes.
            if (at.z <= 0 || std::min(at.x, at.y) < kMargin || std::max(at.x, at.y) > 1 - kMargin) return false;
        }
    }
    return true;
}

struct Menu2Screens : Menu2, testing::WithParamInterface<std::tuple<const char*, IVec2>> {};

TEST_P(Menu2Screens, EveryPanelHoldsItsTexts) {
    const auto [language, size] = GetParam();
    const bool isSinhala = language == std::string_view(kSinhala);
    // The bindings are copied in, since the analyser loses a captured binding of a tuple.
    const auto shot = [&, language = language, size = size](const Controls& clicks, std::string_view name) {
        Click(clicks);
        play->Shot(fmt::format("menu-{}-{}-{}", name, language, size.x));
    };
    // The announcement is made before the game opens, so that the start already finds the banner
    // on the server.
    server.Announce({.showBanner = true, .latestVersion = "99.0"});
    // Only the language is saved, so the game takes the player through the banner, the choice of
    // language and the entry form before it shows the main panel.
    Open({{kLanguage.Name(), std::string(language)}}, size);
    // The rivals need the open session for their requests, and have to be stored before the
    // leaderboard is opened further down.
    AddRivals();
    ASSERT_TRUE(play->RunUntil([] { return CanClick("CloseBanner"); }));
    play->Run(kSwitchTime);
    shot({}, "banner");
    EXPECT_TRUE(IsShown(isSinhala ? "යාවත්කාලීන කරන්න" : "UPDATE"));
    EXPECT_FALSE(FindNamed("Language")) << "the panels' texts would show through the banner";
    shot({"CloseBanner"}, "language");
    // The language already in use is chosen again, so the texts checked later stay in the language
    // of this case.
    Click({language == std::string("si") ? "සිංහල" : "English"});
    shot({"ENTRY_START"}, "entry");
    Enter("Nimal", kTestPhoneNumber);
    shot({}, "main");
    EXPECT_TRUE(ShowsTheDepotsName());
    shot({"Quit"}, "quit");
    shot({"QUIT_STAY", "MENU_PLAY"}, "mode");
    shot({"MENU_NEXT", "CITY_ROZUZORU"}, "city");
    shot({"MENU_NEXT", "WEATHER_NIGHT"}, "weather");
    // One Escape leads from the weather panel back to the main one, where the settings button is.
    Escape();
    shot({"MENU_SETTINGS"}, "sound");
    shot({"SETTINGS_GRAPHICS"}, "graphics");
    shot({"SETTINGS_CONTROLS"}, "controls");
    shot({"SETTINGS_LANGUAGE"}, "languages");
    shot({"SETTINGS_ABOUT"}, "about");
    shot({"Back", "Profile"}, "profile");
    shot({"PROFILE_CHANGE_AVATAR"}, "avatars");
    shot({"avatar_1"}, "avatar");
    EXPECT_TRUE(IsShown(isSinhala ? "නම : සුනිමල්" : "Name : Sunimal"));
    EXPECT_TRUE(IsShown(isSinhala ? "කෙටි නම : සුනි" : "Nick Name : Suni"));
    shot({"PROFILE_SET_AVATAR", "PROFILE_CHANGE_NAME"}, "name");
    shot({"Back", "MENU_LEADERBOARD"}, "leaderboard");
    // Level 40 belongs to the first rival, so its text shows that the board was filled from the
    // server.
    EXPECT_TRUE(IsShown(isSinhala ? "මට්ටම 40" : "Lv 40"));
    shot({"Back", "Wallet"}, "coins");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, Menu2Screens,
                         testing::Combine(testing::Values("en", "si"),
                                          testing::Values(IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2400, 1080})),
                         [](const auto& info) {
                             // The width tells the three sizes apart, which keeps the names of the
                             // six cases unique.
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param).x);
                         });

}  // namespace
}  // namespace busline
