/*
 * Buys things while something goes wrong, be it a kill, a full disk, a damaged save or a dead
 * server, and checks that payment and goods stay together. Open() starts a session with kPurse
 * coins and has to come first, since the other helpers use `play`. Buy() then walks to a purchase,
 * and the tests judge by the balance, by what a second purchase costs and by the profile on the
 * server.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/net/http.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/playerdata/progress/progress_keys.h"
#include "support/career_driver.h"
#include "support/full_disk.h"
#include "support/menu_ways.h"
#include "support/town_routes.h"

namespace busline {
namespace {

// Twice what the four purchases cost together (3500 + 800 + 500 + 200 = 5000), so a thing charged
// twice shows in the balance instead of failing for want of coins.
constexpr int kPurse = 10000;

/// Its last press pays for the thing unless the player owns it. So buying it once more after a mishap shows both a
/// payment without the thing and the thing without its payment.
struct Purchase {
    Presses way;
    std::string_view buy;
    int price;
};

const Purchase kBus{{"MENU_GARAGE", "NextBus"}, "BuyOrSelect", 3500};
const Purchase kSkin{{"MENU_GARAGE", "GARAGE_MODIFY", "GARAGE_PAINT", "ITEM_FLAME"}, "BuyOrSave", 800};
const Purchase kPart{{"MENU_GARAGE", "GARAGE_MODIFY", "GARAGE_ACCESSORIES", "ITEM_BULL_BAR"}, "BuyOrSave", 500};
const Purchase kSticker{
    {"MENU_GARAGE", "GARAGE_MODIFY", "GARAGE_ACCESSORIES", "GARAGE_STICKERS", "ITEM_STICKER_2"}, "BuyOrSave", 200};

class Mishap : public testing::Test {
protected:
    void Open(std::string server = "") {
        play.emplace(PlayOptions{
            .saved = ReturningPlayer({{kCoins.Name(), kPurse}}), .scene = kMenuScene, .server = std::move(server)});
        play->frameTime = 0.05f;
        play->Run(5);
    }

    // Begins at the main panel, so it can be called from wherever the game stands. The result of
    // the last press is ignored; callers look at the coins instead.
    void Buy(const Purchase& purchase) const {
        ASSERT_TRUE(ReturnToMainPanel(*play) && ClickThrough(*play, purchase.way));
        ClickThrough(*play, {purchase.buy});
    }

    ProfileDataV2 OnServer() const {
        const HttpRequest request =
            Http::PostJson(onlineSettings->OnServer(ServerPath::kGetProfile), RequestFor(kTestPhoneNumber).Text());
        EXPECT_TRUE(play->RunUntil([&] { return request.IsDone(); }));
        return FromJson<ProfileDataV2>(Json::Parse(request.Result().text).value()["data"].Text()).value();
    }

    std::filesystem::path SettingsFile() const { return play->folder.Path() / "saved-settings.json"; }

    /// Plays the purchase, and is killed so long after the payment has reached the disk.
    void BuyAndDie(const Purchase& purchase, int coinsLeft, std::chrono::microseconds delay) {
        play->Restart();
        // Has a thread of its own so that the kill can land in the middle of a frame, and starts
        // before Buy() so that it is watching when the payment is written.
        const std::jthread killer([&](const std::stop_token& stop) {
            // After the skin this is "coins": 9200, with the comma, which keeps 9200 from matching
            // the start of 92000.
            const std::string paid = fmt::format("\"coins\": {},", coinsLeft);
            while (!stop.stop_requested() && !Contains(ReadFile(SettingsFile()).value_or(""), paid)) {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
            std::this_thread::sleep_for(delay);
            if (!stop.stop_requested()) raise(SIGKILL);
        });
        Buy(purchase);
        // Keeps the game running for at least 30 seconds (3000 times 10 ms) while the killer
        // waits. If the payment never reaches the disk, the function returns and ASSERT_EXIT
        // fails.
        for (int step = 0; step < 3000; ++step) {
            play->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    std::optional<PlaySession> play;
};

TEST_F(Mishap, AKillWhileCoinsChangeLosesNoPurchase) {
    Open();
    Rng rng(1);
    int coins = kPurse;
    for (const Purchase& purchase : {kSkin, kPart, kSticker, kBus}) {
        SCOPED_TRACE(purchase.price);
        // The balances run 9200, 8700, 8500 and 5000, each carried over to the next purchase on
        // the same save.
        coins -= purchase.price;
        const std::chrono::microseconds delay(rng.Int(0, 2000));
        // Ends the game here first, so that only the child process of the death test plays on this
        // save.
        play->Quit();
        ASSERT_EXIT(BuyAndDie(purchase, coins, delay), testing::KilledBySignal(SIGKILL), "");
        play->Restart();
        ASSERT_TRUE(ReturnToMainPanel(*play));
        EXPECT_EQ(kCoins.Get(), coins);
        Buy(purchase);
        ASSERT_EQ(kCoins.Get(), coins);
    }
}

TEST_F(Mishap, APurchaseMadeOnAFullDiskIsKeptOnceThereIsRoom) {
    Open();
    {
        const FullDisk full;
        Buy(kBus);
        EXPECT_TRUE(ReturnToMainPanel(*play) && SetOff(*play) && ReturnToMainPanel(*play));
    }
    play->Restart();
    play->Run(10);
    EXPECT_EQ(kCoins.Get(), kPurse - kBus.price);
    EXPECT_THAT(OnServer().buses, testing::UnorderedElementsAre(1, 2));
    EXPECT_EQ(OnServer().coins, kPurse - kBus.price);
}

TEST_F(Mishap, AGameThatStartsAndEndsOnAFullDiskChargesNothing) {
    Open();
    play->Quit();
    {
        const FullDisk full;
        play->Restart();
        Buy(kSkin);
        play->Quit();
    }
    play->Restart();
    Buy(kSkin);
    // Only 9200 is right: 8400 would mean a charge without the skin while the disk was full, 10000
    // a skin without a charge.
    EXPECT_EQ(kCoins.Get(), kPurse - kSkin.price);
}

TEST_F(Mishap, ADamagedSettingsFileLosesNoPurchase) {
    Open();
    Buy(kSticker);
    play->Quit();
    const std::string whole = ReadFile(SettingsFile()).value();
    // The damage is a file cut in half, one of zero bytes, one nested 100000 deep, which would
    // exhaust the stack of a parser that recursed without limit, and an empty one.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(whole.size(), '\0'),
                                       std::string(100'000, '['), std::string()}) {
        // The game must be down before the file is replaced, or its own save could overwrite the
        // damage.
        play->Quit();
        ASSERT_FALSE(WriteFileAtomically(SettingsFile(), damaged));
        play->Restart();
        Buy(kSticker);
        EXPECT_EQ(kCoins.Get(), kPurse - kSticker.price);
    }
}

TEST_F(Mishap, WhatIsBoughtAndEarnedWhileTheServerIsDownReachesItLater) {
    const TempFolder serverFolder;
    std::optional<GameServer> server(GameServer::Options{.dataFolder = serverFolder.Path()});
    // Taken while the server still runs, since its port is needed to bring it back where the game
    // looks for it.
    const GameServer::Options sameAgain{.dataFolder = serverFolder.Path(), .port = server->Port()};
    Open(server->Url());
    server.reset();
    for (const Purchase& purchase : {kSkin, kPart, kBus}) Buy(purchase);
    ASSERT_TRUE(ReturnToMainPanel(*play) && SetOff(*play));
    play->frameTime = 1.0f / 30;
    ClearTheRoads();
    CareerDriver career(*play);
    ASSERT_TRUE(career.DriveRoute());
    const ProfileDataV2 earned = BuildProfileFromPrefs();
    EXPECT_GT(earned.coins, kPurse - kSkin.price - kPart.price - kBus.price);

    server.emplace(sameAgain);
    ASSERT_TRUE(ReturnToMainPanel(*play));
    play->Run(20);
    ASSERT_TRUE(ReturnToMainPanel(*play));
    EXPECT_EQ(ProgressStamp(OnServer()), ProgressStamp(BuildProfileFromPrefs()));
    const ProfileDataV2 kept = OnServer();
    EXPECT_GE(kept.coins, earned.coins) << "a level's bonus may have come on top";
    EXPECT_EQ(std::tuple(kept.buses, kept.paints, kept.lastmission), std::tuple(earned.buses, earned.paints, 1));
    // `play` belongs to the fixture and outlives the local server, so the game is ended here while
    // the server is still up.
    play->Quit();
}

}  // namespace
}  // namespace busline
