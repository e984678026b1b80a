/*
 * Tests that a player's progress survives restarts, failed saves, damaged files and late or bad
 * replies, both in the saved settings and on the server. The fixture runs the game against a real
 * server through a scripted line that can fail, hold or replace replies. The tests change progress
 * through the live data or the profile manager, let frames run so that saves go out, and compare
 * the game's values with the server's. Ask() and OnServer() go round the line, so scripted replies
 * do not touch them and they do not add to the counted requests.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <regex>
#include <span>
#include <thread>

#include "engine/core/files.h"
#include "engine/net/http.h"
#include "engine/ui/ui.h"
#include "game/garage/store/garage_store_controller.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/profile/saved_profile.h"
#include "support/full_disk.h"
#include "support/play_session.h"
#include "support/scripted_server.h"

namespace busline {
namespace {

using ServerPath::kGetProfile;
using ServerPath::kSetProfile;
using testing::ElementsAre;

LiveDataManager& Live() { return *LiveDataManager::Instance(); }
ProfileManager& Profiles() { return *ProfileManager::Instance(); }

/// A real server behind a line that can be made to fail. Its maintenance notice keeps the game in the entry scene,
/// where the stores already work, and so spares each test the building of a map.
struct ProgressSync : testing::Test {
    // The order of these members matters: the server needs its folder and the line needs the
    // server's address. The session comes last, so it is destroyed first, while the others still
    // exist.
    TempFolder serverFolder;
    GameServer server{{.dataFolder = serverFolder.Path(), .announcements = {.maintenance = true}}};
    ScriptedServer line{server.Url()};
    std::optional<PlaySession> play;

    ProgressSync() { EnterOnFreshInstallation(); }
    // This body runs before the members are destroyed, so no reply is still held back while the
    // session shuts down.
    ~ProgressSync() override { line.Release(); }

    void EnterOnFreshInstallation(SavedValues saved = {}) {
        // insert() leaves keys that are already there alone, so a test's own number or name wins
        // over these defaults.
        saved.insert({{kPhoneNumber.Name(), kTestPhoneNumber}, {kPlayerName.Name(), "Nimal"}});
        // emplace() destroys a session that is already there before it starts the next, so two
        // never run side by side.
        play.emplace(PlayOptions{.saved = saved, .server = line.Url()});
        play->Run(1);
    }

    void Restart() {
        play->Restart();
        play->Run(1);
    }

    Json Ask(std::string_view path, const Json& body) {
        const HttpRequest request = Http::PostJson(server.Url().append(path), body.Text());
        // Frames go on while the answer is awaited, so the game may act in the meantime. A reply
        // that is not JSON comes back as an empty value.
        EXPECT_TRUE(play->RunUntil([&] { return request.IsDone(); }));
        return Json::Parse(request.Result().text).value_or(Json());
    }

    ProfileDataV2 OnServer() {
        return FromJson<ProfileDataV2>(Ask(kGetProfile, RequestFor(kTestPhoneNumber))["data"].Text()).value();
    }

    /// Runs frames in real time, as a held reply keeps the background from ever falling idle.
    void Await(const std::function<bool()>& condition) {
        play->waitsForBackground = false;
        // Keeps game time nearly still: 10,000 steps of 0.0001 s make one second for the game,
        // though at least ten real seconds pass. Waits counted in game time therefore hardly
        // advance while a reply is held.
        play->frameTime = 0.0001f;
        for (int i = 0; i < 10'000 && !condition(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            play->Step();
        }
        ASSERT_TRUE(condition());
    }

    std::filesystem::path SettingsFile() const { return play->folder.Path() / "saved-settings.json"; }

    /// The saved file's own number under that key, without the game's reading of it.
    int64_t OnDisk(std::string_view key) const {
        const Json saved = Json::Parse(ReadFile(SettingsFile()).value_or("")).value_or(Json());
        const int64_t* number = saved[key].As<int64_t>();
        // Stands for a key that is missing or holds something other than an integer, such as the
        // text "5000", and for a file that cannot be read.
        return number ? *number : -1;
    }

    /// Writes the raw JSON texts over those keys' values in the named files, as if by hand, while the game is out.
    void Spoil(const std::map<std::string, std::string>& damage, bool alsoTheSpare) {
        // The game must be out before the files are changed, or it could write its own values over
        // the damage.
        play->Quit();
        std::vector<std::filesystem::path> files{SettingsFile()};
        if (alsoTheSpare) files.push_back(play->folder.Path() / "saved-settings.spare.json");
        for (const std::filesystem::path& path : files) {
            std::string text = ReadFile(path).value();
            for (const auto& [key, value] : damage) {
                // Matches the key with either a quoted string or everything up to the next comma
                // or line end. With the value "7" in quotes, "level": 7 becomes "level": "7". The
                // search beforehand matters because a replacement without a match would leave the
                // text as it was and the test would prove nothing. A dollar sign in a value would
                // be read as a reference to the match.
                const std::regex member("\"" + key + "\": (\"[^\"]*\"|[^,\n]*)");
                ASSERT_TRUE(std::regex_search(text, member)) << key;
                text = std::regex_replace(text, member, fmt::format("\"{}\": {}", key, value));
            }
            ASSERT_FALSE(WriteFileAtomically(path, text));
        }
    }

    // Ends what Await() set up: held replies go out, and the session waits for background work and
    // uses the usual frame time again. The three steps let the game handle the replies.
    void ReleaseReplies() {
        line.Release();
        play->waitsForBackground = true;
        play->frameTime = HandClock{}.frameTime;
        play->Step(3);
    }
};

TEST_F(ProgressSync, AFirstEntryGetsTheNewPlayersProfile) {
    EXPECT_EQ(ToJson(OnServer()), ToJson(NewPlayerProfile(kTestPhoneNumber, "Nimal")));
    EXPECT_EQ(std::pair(kCoins.Get(), kGems.Get()), std::pair(1000, 75));
}

TEST_F(ProgressSync, ProgressSurvivesARestartAndFollowsTheNumber) {
    Live().AddXP(300);
    Live().UnlockBus(3, 400, 5);
    Live().UpdateInterior("curtains", 8, 0, 0);
    play->Run(3);
    const std::string earned = ToJson(BuildProfileFromPrefs());
    Restart();
    EXPECT_EQ(ToJson(BuildProfileFromPrefs()), earned);

    // The new installation claims 5000 coins of its own, but the number is known to the server, so
    // its 600 are taken: the first 1000 less the bus for 400.
    EnterOnFreshInstallation({{kCoins.Name(), 5000}});
    EXPECT_EQ(ToJson(BuildProfileFromPrefs()), earned);
    EXPECT_EQ(kCoins.Get(), 600);
}

TEST_F(ProgressSync, ABurstOfChangesEndsInOneSaveThatIsTriedTwice) {
    const size_t before = line.Requests(kSetProfile).size();
    line.Once(kSetProfile, {.code = 500});
    for (int i = 0; i < 3; ++i) {
        Live().ModifyCoins(10);
        play->Run(1.5f);
    }
    // The changes come 1.5 s apart and 4.5 s have passed, yet nothing was sent: each change puts
    // the save off again. After 2 more seconds there are two requests, the one answered with 500
    // and its retry.
    EXPECT_EQ(line.Requests(kSetProfile).size(), before);
    play->Run(2);
    EXPECT_EQ(line.Requests(kSetProfile).size(), before + 2);
    EXPECT_EQ(OnServer().coins, 1030);
}

TEST_F(ProgressSync, AQuitBeforeTheAutosaveLosesNothing) {
    Live().ModifyCoins(250);
    Restart();
    EXPECT_EQ(kCoins.Get(), 1250);
    EXPECT_EQ(OnServer().coins, 1250);
}

TEST_F(ProgressSync, AFailedSaveLosesNothing) {
    line.Always(kSetProfile, {.code = 500});
    Live().UnlockPaint(102, 300, 0);
    play->Run(5);
    EXPECT_TRUE(play->log.Has("SaveToServer FAILED after retries."));
    // The first restart happens while saves still fail, so the server has the old 1000 coins and
    // must not win over the 700 saved here. Only the second can deliver them.
    Restart();
    line.Forget(kSetProfile);
    Restart();
    EXPECT_EQ(kCoins.Get(), 700);
    EXPECT_THAT(OnServer().paints, ElementsAre(101, 102));
}

TEST_F(ProgressSync, XpEarnedOnAFullDiskOutlivesAKillOnceThereIsRoomAgain) {
    constexpr int kEarned = 1000;  // From level 1 with nothing: level 3 with 552 over.
    line.Always(kSetProfile, {.code = 500});
    // ASSERT_EXIT runs its statement in a child process. The session is closed first and started
    // again inside the child, so the kill ends only that one and the folder stays for the parent
    // to inspect.
    play->Quit();
    const auto earnAndDie = [&] {
        play->Restart();
        play->Run(1);
        {
            // The disk is full only within this block, so the saves tried during these five
            // seconds fail and a later one has to store the XP.
            const FullDisk full;
            Live().AddXP(kEarned);
            play->Run(5);
        }
        // Nothing changes from here on: the kill comes once the file holds the XP, or when the game has had 20 s.
        const std::jthread killer([&] {
            for (int waited = 0; waited < 400 && OnDisk(kXP.Name()) != 552; ++waited) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            raise(SIGKILL);
        });
        // Never ends by itself. The frames must go on so that the game can try its save again,
        // until the other thread kills the process.
        for (;;) {
            play->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    ASSERT_EXIT(earnAndDie(), testing::KilledBySignal(SIGKILL), "");

    // Read straight from the file before the game is started again, so the values can only come
    // from what the killed process wrote.
    EXPECT_EQ(std::pair(OnDisk(kXP.Name()), OnDisk(kLevel.Name())), std::pair(int64_t{552}, int64_t{3}));
    line.Forget(kSetProfile);
    Restart();
    play->Run(3);
    EXPECT_EQ(std::pair(kXP.Get(), kLevel.Get()), std::pair(552, 3));
    EXPECT_EQ(std::pair(OnServer().xp, OnServer().level), std::pair(552, 3));
}

// One way to damage the settings. The values are raw JSON texts, so a string must bring its own
// quotes.
struct Damage {
    const char* name;
    std::map<std::string, std::string> values;
};

const Damage kDamage[] = {
    {"WrongTypes",
     {{"coins", R"("5000")"}, {"level", R"("7")"}, {"gems", "[33]"}, {"buses", "12"}, {"acc_mirrors", "{}"}}},
    {"HugeNumbers", {{"coins", "1e300"}, {"xp", "99999999999999999999"}, {"gems", "9999999999"}}},
    {"ANegativeCount", {{"gems", "-5"}}}};

TEST_F(ProgressSync, AValueThatCannotBeReadCostsNoProgressHereOrOnTheServer) {
    kCoins.Set(5000);
    kGems.Set(33);
    kXP.Set(40);
    kLevel.Set(7);
    kOwnedBuses.Set("1,3");
    OwnedAccessories("mirrors").Set("2,3");
    // Sends the values now, so that the server holds them too and can stand in once both local
    // copies are damaged.
    Live().CommitNow();
    play->Run(3);
    const std::string earned = ToJson(BuildProfileFromPrefs());
    ASSERT_EQ(ToJson(OnServer()), earned);

    // With the spare intact its values are taken; without one, the server's are.
    for (const bool alsoTheSpare : {false, true}) {
        for (const Damage& damage : kDamage) {
            SCOPED_TRACE(testing::Message() << damage.name << (alsoTheSpare ? " in both copies" : ""));
            Spoil(damage.values, alsoTheSpare);
            // Clears earlier messages, so that the count of exactly one warning for each damaged
            // key covers this restart alone.
            play->log.Clear();
            Restart();
            play->Run(3);
            EXPECT_EQ(ToJson(BuildProfileFromPrefs()), earned);
            EXPECT_EQ(ToJson(OnServer()), earned);
            for (const auto& [key, value] : damage.values) {
                EXPECT_EQ(play->log.Count(fmt::format("\"{}\" cannot be read", key)), 1) << key;
            }
            EXPECT_FALSE(play->log.Has("SaveToServer FAILED"));
            // The files are examined with the game out. They must hold proper numbers again, not
            // just the values in memory; the next start then has nothing to fall back from.
            play->Quit();
            EXPECT_EQ(std::tuple(OnDisk("coins"), OnDisk("gems"), OnDisk("xp"), OnDisk("level")),
                      std::tuple(5000, 33, 40, 7));
            EXPECT_TRUE(Contains(ReadFile(SettingsFile()).value(), R"("buses": "1,3")"));
            Restart();
            EXPECT_FALSE(HasFallenBackProgress());
        }
    }
}

TEST_F(ProgressSync, ASaveThatTheServerRefusesIsAnErrorThatGivesItsReason) {
    line.Always(kSetProfile, {.body = R"({"status":"error","message":"Missing or malformed gems"})", .code = 400});
    Live().CommitNow();
    play->Run(3);
    EXPECT_THAT(play->log.Problems(Log::Level::Error),
                testing::Contains(testing::HasSubstr("The server refused the profile: Missing or malformed gems")));
}

TEST_F(ProgressSync, CountsOutOfRangeFromTheServerAreKeptInRange) {
    // Gives the server a valid count that differs from the scripted one. The 10 found there at the
    // end can then only be the game's corrected 0 plus the 10 added.
    Ask(kSetProfile, RequestFor(kTestPhoneNumber).Set("coins", 77));
    line.Always(kGetProfile,
                {.body = R"({"status":"success","data":{"phone_number":"0771234567","coins":-5,"gems":-1,"level":0,)"
                         R"("xp":-3,"buses":[1]}})"});
    Restart();
    line.Forget(kGetProfile);
    EXPECT_EQ(std::tuple(kCoins.Get(), kGems.Get(), kLevel.Get(), kXP.Get()), std::tuple(0, 0, 1, 0));
    Live().ModifyCoins(10);
    play->Run(3);
    EXPECT_EQ(OnServer().coins, 10);
}

TEST_F(ProgressSync, ALateReplyDoesNotUndoASaveThatOvertookIt) {
    const size_t before = line.Requests(kGetProfile).size();
    line.Hold(kGetProfile);
    Profiles().RefreshProfileFromServer();
    // The request must have reached the line before the coins change, or its answer would not be
    // older than the save.
    Await([&] { return line.Requests(kGetProfile).size() > before; });
    Live().ModifyCoins(250);
    Live().CommitNow();
    Await([] { return !Live().IsSaving(); });
    // The held answer arrives only now, after the save of 1250 is done. Taking it over as it
    // stands could bring back the 1000 from before.
    ReleaseReplies();
    EXPECT_TRUE(Profiles().IsProfileLoaded());
    EXPECT_EQ(kCoins.Get(), 1250);
}

TEST_F(ProgressSync, SavesThatReachTheServerOutOfOrderLoseNothing) {
    for (const bool quitsAtOnce : {true, false}) {
        // In the first round the balance goes from 1000 to 1100 and then 1250, in the second to
        // 1350 and then 1500.
        const int older = kCoins.Get() + 100;
        const int newer = older + 150;
        for (const int coins : {older, newer}) {
            kCoins.Set(coins);
            Live().CommitNow();
        }
        play->Step(3);
        // Sent directly to the server, this leaves the older count there after both saves. The
        // game has to notice and send the newer one again, at its next start or while it runs on.
        Ask(kSetProfile, RequestFor(kTestPhoneNumber).Set("coins", older));  // As if it had come second.
        quitsAtOnce ? Restart() : play->Run(3);
        EXPECT_EQ(kCoins.Get(), newer);
        EXPECT_EQ(OnServer().coins, newer);
        EXPECT_FALSE(HasUnsentProgress());
    }
}

TEST_F(ProgressSync, AStorePurchaseIsReadBackOnlyAfterItIsWritten) {
    const size_t reads = line.Requests(kGetProfile).size();
    const size_t writes = line.Requests(kSetProfile).size();
    auto& shop = CreateObject("Shop").Add<GarageStoreController>();
    shop.itemId = 205;
    // The price is the whole balance, so a purchase that is charged once leaves exactly 0.
    shop.coinCost = kCoins.Get();
    line.Hold(kSetProfile);
    shop.OnPressBuyOrEquip();
    // Waits until two writes are held at the line. The ten steps after that give a read that comes
    // too early the chance to show itself.
    Await([&] { return line.Requests(kSetProfile).size() >= writes + 2; });
    play->Step(10);
    EXPECT_EQ(line.Requests(kGetProfile).size(), reads);
    ReleaseReplies();
    EXPECT_EQ(line.Requests(kGetProfile).size(), reads + 1);
    EXPECT_THAT(Profiles().CurrentProfile().value().paints, ElementsAre(101, 205));
    EXPECT_EQ(kCoins.Get(), 0);
}

TEST_F(ProgressSync, WithNothingUnsentTheServersChangesAreTaken) {
    Live().ModifyCoins(250);
    play->Run(3);
    // Changes the server behind the game's back. As the 1250 had already been delivered, the 77
    // counts as newer and is taken, unlike after a failed save.
    Ask(kSetProfile, RequestFor(kTestPhoneNumber).Set("coins", 77));
    Restart();
    EXPECT_EQ(kCoins.Get(), 77);
}

TEST_F(ProgressSync, AServerThatHasForgottenThePlayerGetsTheSavedProgress) {
    Live().ModifyCoins(250);
    play->Run(3);
    play->options.server = "";
    Restart();
    EXPECT_TRUE(play->log.Has("Profile created successfully!"));
    EXPECT_EQ(kCoins.Get(), 1250);
    // The first start creates the profile from the saved coins; this one shows that it can be
    // loaded again with the same 1250.
    Restart();
    EXPECT_EQ(Profiles().CurrentProfile().value().coins, 1250);
}

TEST_F(ProgressSync, UploadsKeepTheStarterItemsAndSkipUnreadableIds) {
    // Without a saved value the horns must go out as the starter item 1, not as an empty list. The
    // buses "1,,x,4" become 1 and 4, with the gap and the letter skipped.
    kOwnedHorns.Delete();
    kOwnedBuses.Set("1,,x,4");
    Live().CommitNow();
    Profiles().SaveToServer();
    play->Step(3);
    const std::vector<std::string> sent = line.Requests(kSetProfile);
    // The last two requests come from the two ways of saving called above, which must build the
    // same lists.
    for (const std::string& body : std::span(sent).last(2)) {
        EXPECT_THAT(body, testing::HasSubstr(R"("buses":[1,4],"horns":[1],"paints":[101])"));
    }
}

TEST_F(ProgressSync, SmallUpdatesChangeOnlyWhatTheyName) {
    Profiles().UpdateSpecificFields({.level = 5});
    Profiles().UpdateAccessories("mirrors", {2, 3});
    // An empty list is a value of its own here: it must clear the horns on the server, not count
    // as nothing to change.
    Profiles().UpdateArrayField("horns", {});
    Live().SetDistanceToServer(12);
    Live().SetTotalCoins(40);
    play->Step(3);

    // Starts from a new player's profile and changes just the fields named above, so any other
    // field that moved shows up. The coins stay at their starting count, since the 40 from
    // SetTotalCoins() must not appear in the profile.
    ProfileDataV2 expected = NewPlayerProfile(kTestPhoneNumber, "Nimal");
    expected.level = 5;
    expected.accessories->mirrors = {2, 3};
    expected.horns = {};
    expected.totaldistance = 12;
    EXPECT_EQ(ToJson(OnServer()), ToJson(expected));
    EXPECT_TRUE(play->log.Has("Total coins saved"));
}

TEST_F(ProgressSync, ASyncWithoutAnAnswerFallsBackOnTheSavedProgress) {
    SceneObject& overlay = CreateObject("Overlay");
    auto& status = overlay.Add<Label>();
    auto& bar = overlay.Add<Slider>();
    Live().BindUI({.loadingPanel = overlay, .loadingBar = bar, .loadingText = status});
    play->Run(12);  // Lets the first sync run out, which a new profile does not end.
    // Fails one read, so the sync has no profile to end on and must run into its time limit.
    line.Once(kGetProfile, {.code = 500});
    Live().Start(Live().SyncFromServerWithUI());
    play->Run(10);
    // After 10 s the bar waits at 0.9. One second later the text changes to the offline notice
    // with the panel still up, and half a second after that the panel is gone.
    EXPECT_EQ(std::pair(status.text, bar.Value()), std::pair(std::string("Loading profile..."), 0.9f));
    play->Run(1);
    EXPECT_EQ(status.text, "Using offline data...");
    EXPECT_TRUE(overlay.IsActive());
    play->Run(0.5f);
    EXPECT_FALSE(overlay.IsActive());
}

TEST_F(ProgressSync, BadRepliesChangeNothingThatIsSaved) {
    // A well-formed profile with a single coin. If it were accepted from a failed or cut-off
    // reply, the loss of the 1250 coins would show at once.
    const std::string poor = R"({"status":"success","data":{"phone_number":"0771234567","coins":1}})";
    const ScriptedReply replies[] = {
        {.body = poor, .code = 500},
        {.body = poor, .isCutOff = true},
        {.body = poor.substr(0, 40)},
        {.body = ""},
        {.body = "<html>Not found</html>", .code = 404},
        {.body = "[]"},
        {.body = R"({"status":7})"},
        {.body = R"({"status":"success","data":{}})"},
        {.body = R"({"status":"success","data":{"phone_number":"0771234567","coins":"many"}})"},
        {.body = R"({"status":"success","data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}};
    Live().ModifyCoins(250);
    play->Run(3);
    kSyncedNumber.Delete();  // As at a first entry, when any readable reply replaces the progress.
    // A copy of all saved values, not just the coins, so that a reply that is taken over in part
    // is noticed as well.
    const SavedValues before = Engine::Find<SettingsStore>()->values;
    for (const ScriptedReply& reply : replies) {
        line.Once(kGetProfile, reply);
        Profiles().RefreshProfileFromServer();
        play->Step(3);
        EXPECT_EQ(Engine::Find<SettingsStore>()->values, before) << reply.body.substr(0, 80);
    }
}

}  // namespace
}  // namespace busline
