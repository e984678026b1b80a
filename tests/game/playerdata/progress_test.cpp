/*
 * Guards coins, gems, XP and levels, which the bank, the wallets, the level system and the live
 * store all change through the same saved keys. The Stores fixture spawns the shared objects and
 * records what listeners hear, in order. Uploads are counted in the log and saving is checked in
 * the settings file. Much of the rest is about limits: balances stop at zero and at the largest
 * int, and levels at 100.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/ui/ui.h"
#include "game/playerdata/live/live_data_binders.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/currency_bank.h"
#include "game/playerdata/progress/level_system.h"
#include "game/playerdata/progress/player_coins.h"
#include "game/playerdata/progress/wallet.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;

constexpr int kIntMax = std::numeric_limits<int>::max();

// The engine is a base class, so it is complete before the members below call Spawn in their
// initialisers.
struct Stores : testing::Test, TestEngine {
    CurrencyBank& bank = Spawn<CurrencyBank>();
    LevelSystem& levels = Spawn<LevelSystem>();
    LiveDataManager& live = Spawn<LiveDataManager>();

    std::vector<int> heard;
    void Listen(Event<int>& event) {
        event.Add(&live, [this](int value) { heard.push_back(value); });
    }

    /// What the coin and gem labels (through the bank) and the live counters are told, in order.
    std::vector<std::string> told;
    void Overhear() {
        // `who` is captured by value because the returned listener is called long after this
        // function has ended.
        const auto note = [this](std::string who) {
            return [this, who](int value) { told.push_back(fmt::format("{} {}", who, value)); };
        };
        bank.OnCoinsChanged.Add(&live, note("labels coins"));
        bank.OnGemsChanged.Add(&live, note("labels gems"));
        live.OnCoinsChanged.Add(&live, note("counters coins"));
        live.OnGemsChanged.Add(&live, note("counters gems"));
    }

    /// The full saves that the debounced upload has begun. This player has no identity, so each one stops there.
    int Uploads() const { return log.Count("First-time user; skipping server save"); }

    /// The settings file holds `part` within a second of real time, while the game goes on.
    bool SoonOnDisk(std::string_view part) const {
        // Sleeps in real time, at most 50 times 20 ms, because the write is not finished when the
        // step returns. A missing file counts as empty.
        for (int waited = 0; waited < 50; ++waited) {
            if (Contains(ReadFile(folder.Path() / "saved-settings.json").value_or(""), part)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

TEST(XpCurve, KeepsItsThresholds) {
    // Levels below 1 need 10, negative ones included. The later tests build on 125, 323, 80759 and
    // 81933.
    const std::pair<int, int> needs[] = {{-3, 10},   {0, 10},     {1, 125},    {2, 323},    {4, 846},
                                         {10, 3068}, {50, 30324}, {99, 80759}, {100, 81933}};
    for (const auto& [level, need] : needs) EXPECT_EQ(XpCurve{}.Need(level), need) << level;
}

TEST(IdList, SkipsWhatIsNoId) {
    // Gaps, letters and a number too large for an int are dropped without losing the ids around
    // them.
    EXPECT_THAT(ParseIntArray("1, 4,,x,7,99999999999"), ElementsAre(1, 4, 7));
    EXPECT_THAT(ParseIntArray(""), ElementsAre());
}

TEST_F(Stores, BalancesStopAtZeroAndAtTheTop) {
    Listen(bank.OnCoinsChanged);
    bank.SetCoins(300);
    EXPECT_FALSE(bank.SpendCoins(301));
    EXPECT_FALSE(live.PurchaseWithCoins(301));
    live.ModifyCoins(-500);
    bank.SetCoins(kIntMax - 1);
    live.ModifyCoins(10);
    // A negative spend succeeds and is announced, but at the top it cannot raise the balance,
    // hence the second kIntMax in the list. The two refused purchases above announce nothing.
    EXPECT_TRUE(bank.SpendCoins(-5));
    bank.SetCoins(-5);
    EXPECT_THAT(heard, ElementsAre(300, 0, kIntMax - 1, kIntMax, kIntMax, 0));
    // The log shows the change that was asked for, although only 300 coins were there to take.
    EXPECT_TRUE(log.Has("Coins: 300 → 0 (-500)"));
}

TEST_F(Stores, AWalletChangeIsSavedAtOnceTheLabelsThenTheCountersHearItAndOneUploadFollows) {
    Overhear();
    EXPECT_EQ(Wallet::Coins().Credit(250), 250);
    EXPECT_TRUE(Wallet::Coins().TrySpend(50));
    Wallet::Gems().Credit(7);
    EXPECT_THAT(told, ElementsAre("labels coins 250", "counters coins 250", "labels coins 200", "counters coins 200",
                                  "labels gems 7", "counters gems 7"));
    Step();
    EXPECT_TRUE(SoonOnDisk("\"coins\": 200"));

    // The class also inherits a Run from testing::Test, so the engine's has to be named in full.
    // Three changes have been made, and together they cause one upload once the delay has passed.
    TestEngine::Run(live.autoSaveDelay - 0.1f);
    EXPECT_EQ(Uploads(), 0);
    TestEngine::Run(0.2f);
    EXPECT_EQ(Uploads(), 1);
}

TEST_F(Stores, ARefusedSpendChangesNothingAndABalanceThatIsNoNewsIsNotUploaded) {
    kCoins.Set(100);
    Overhear();
    EXPECT_FALSE(Wallet::Coins().TrySpend(101));
    EXPECT_FALSE(Wallet::Gems().TrySpend(1));
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(kCoins.Get(), 100);

    // The negative balance becomes 0 and is still announced, but marked as not to be uploaded.
    bank.SetCoinsWithoutBackendSync(-5);
    // A saved 0 is a real balance, so the new wallet announces it and does not replace it with the
    // 5000 that a player without saved coins gets.
    Spawn<PlayerCoins>();
    EXPECT_THAT(told, ElementsAre("labels coins 0", "counters coins 0", "labels coins 0", "counters coins 0"));
    TestEngine::Run(3);
    EXPECT_EQ(Uploads(), 0);
}

TEST_F(Stores, TheWalletNeverWritesBackAStaleBalance) {
    auto& wallet = Spawn<PlayerCoins>();
    EXPECT_EQ(kCoins.Get(), 5000);
    live.ModifyCoins(400);
    // 5000 plus 400 covers this only if the wallet reads the key again; the 5000 it started with
    // would not. 100 coins are left, so 101 are refused.
    EXPECT_TRUE(wallet.TrySpend(5300));
    EXPECT_FALSE(wallet.TrySpend(101));
    EXPECT_EQ(kCoins.Get(), 100);
    wallet.Add(kIntMax);
    EXPECT_EQ(kCoins.Get(), kIntMax);
}

TEST_F(Stores, TheLiveStoreAnnouncesOnlyTheLastLevelAndKeepsXpAtTheCap) {
    Listen(live.OnLevelChanged);
    // Pays for levels 1 and 2 and leaves 7. Two levels are gained, but only the second, 3, is
    // announced.
    live.AddXP(125 + 323 + 7);
    EXPECT_EQ(kXP.Get(), 7);
    kLevel.Set(99);
    live.AddXP(200'000);
    // Level 99 costs 80759. At level 100 there is nothing more to buy, so the rest is kept and
    // grows up to the largest int.
    EXPECT_EQ(kXP.Get(), 200'007 - 80759);
    live.AddXP(kIntMax);
    EXPECT_EQ(kXP.Get(), kIntMax);
    EXPECT_THAT(heard, ElementsAre(3, 100));
}

TEST_F(Stores, TheLevelSystemAnnouncesEveryLevelAndHoldsXpAtTheCap) {
    Listen(levels.OnLevelUp);
    levels.AddXP(60);
    // 60 of the 125 that level 1 needs.
    EXPECT_FLOAT_EQ(levels.GetProgress01(), 0.48f);
    levels.AddXP(400);
    levels.SetLevel(99);
    levels.AddXP(200'000);
    levels.AddXP(5);
    EXPECT_THAT(heard, ElementsAre(2, 3, 100));
    // Unlike the live store, this one holds XP at level 100 to that level's need, so the last 5
    // are lost. SetLevel(99) went unannounced.
    EXPECT_EQ(levels.XP(), 81933);
}

TEST_F(Stores, OnlyAnUnlockThatHappensIsCharged) {
    kCoins.Set(100);
    kGems.Set(5);
    // Bus 1 must not pass for owned because its digit occurs in "12".
    kOwnedBuses.Set("12");
    // Three refusals: the bus is already owned, the gems fall one short, the coins fall one short.
    // Neither currency may be taken when the other is lacking.
    live.UnlockBus(12, 10, 1);
    live.UnlockBus(1, 10, 6);
    live.UnlockBus(1, 101, 1);
    EXPECT_EQ(std::tuple(kOwnedBuses.Get(), kCoins.Get(), kGems.Get()), std::tuple("12", 100, 5));

    live.UnlockBus(1, 10, 1);
    live.UpdateAccessory("mirrors", 3, 0, 0);
    EXPECT_EQ(std::tuple(kOwnedBuses.Get(), kCoins.Get(), kGems.Get()), std::tuple("12,1", 90, 4));
    EXPECT_EQ(OwnedAccessories("mirrors").Get(), "3");
}

TEST_F(Stores, AServerSnapshotOrNewNameLabelsTellTheScreensToRedrawTheProfile) {
    int redraws = 0;
    LiveDataManager::SavedProfileChanged.Add(&live, [&] { ++redraws; });
    live.ApplyServerSnapshot({.name = "Nimal", .avatarindex = 2});
    EXPECT_EQ(std::tuple(redraws, kPlayerName.Get(), kAvatarIndex.Get()), std::tuple(1, "Nimal", 2));
    // New labels start out blank, so binding them has to ask for a redraw although the profile is
    // the same.
    live.BindNameTexts({Spawn<Label>()});
    EXPECT_EQ(redraws, 2);
}

TEST_F(Stores, CountersRollInGameTimeAndOutliveTheirLabels) {
    Label &coins = Spawn<Label>(), &xp = Spawn<Label>(), &level = Spawn<Label>();
    Spawn<LiveDataUIBinder>([&](LiveDataUIBinder& binder) {
        binder.views = {.coinTexts = {coins}, .xpTexts = {xp}, .levelTexts = {level}};
    });
    Step();
    live.ModifyCoins(250);
    live.AddXP(130);
    Step(100);
    Time::SetScale(0);
    Step(50);
    // The coins climb by one a frame, so 100 steps show 100, and the 50 steps during the pause add
    // nothing. Of 130 XP, level 1 took 125, which leaves 5 of 323.
    EXPECT_EQ(std::tuple(coins.text, xp.text, level.text), std::tuple("100", "5 / 323 XP", "2"));

    Time::SetScale(1);
    // The binder still refers to this label, and losing it must not stop the coin counter. The
    // missing 150 coins fit into the 200 steps.
    Destroy(&xp.Owner());
    Step(200);
    EXPECT_EQ(coins.text, "250");
}

}  // namespace
}  // namespace busline
