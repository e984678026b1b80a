#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/net/json.h"
#include "game/playerdata/ads/unpaid_coins.h"
#include "game/playerdata/progress/progress_keys.h"
#include "kits/services/ad_network.h"
#include "support/career_driver.h"
#include "support/driver.h"
#include "support/hill_route.h"
#include "support/town_routes.h"

namespace busline {
namespace {

/// What the disk holds, as the next start will read it.
struct OnDisk {
    int coins = -1, unpaid = -1, xp = -1;

    static OnDisk Read(const PlaySession& play) {
        const std::optional<Json> saved =
            Json::Parse(ReadFile(play.folder.Path() / "saved-settings.json").value_or(""));
        if (!saved) return {};
        const auto number = [&](const std::string& key) {
            const int64_t* value = (*saved)[key].As<int64_t>();
            return value ? static_cast<int>(*value) : 0;
        };
        return {number(kCoins.Name()), number(kUnpaidMissionCoins.Name()), number(kXP.Name())};
    }

    bool operator==(const OnDisk&) const = default;
};

/// A ride that ends on a result screen, and what the player does there before the game is killed.
struct CutOff {
    std::string_view scene;
    bool watchesTheAd;
};

/// Drives into the result screen, watches the ad there if told to, and is killed once all of that is on the disk.
void DriveIntoTheResultAndDie(PlaySession& play, CutOff ride) {
    play.Restart();
    ASSERT_TRUE(play.WaitForBoot());
    if (ride.scene == kOffroadMap) {
        Driver driver(play);
        ASSERT_TRUE(driver.FollowUntil(OffroadRoute(), [&] { return play.log.Has("Mission Complete!"); }));
        play.Run(3);
    } else {
        ClearTheRoads();
        CareerDriver career(play);
        ASSERT_TRUE(career.DriveToSummary());
    }
    if (ride.watchesTheAd) {
        MediationNetwork::Get().script = AdScript::Reward;
        ASSERT_TRUE(play.ui.ClickWhenReady("WatchAd"));
        ASSERT_TRUE(play.RunUntil([] { return IsShown("Bonus"); }));
    }
    const OnDisk now{kCoins.Get(), kUnpaidMissionCoins.Get(), kXP.Get()};
    ASSERT_TRUE(play.RunUntil([&] { return OnDisk::Read(play) == now; }));
    raise(SIGKILL);
}

TEST(CutOffSummary, AGameKilledOnAResultScreenPaysTheRideOnceOnItsNextStart) {
    for (const CutOff ride : {CutOff{kCityMap, false}, CutOff{kCityMap, true}, CutOff{kOffroadMap, false}}) {
        SCOPED_TRACE(fmt::format("{}, ad {}", ride.scene, ride.watchesTheAd));
        PlaySession play({.saved = ReturningPlayer(), .scene = std::string(ride.scene)});
        ASSERT_TRUE(play.WaitForBoot());
        const int coinsBefore = kCoins.Get();
        const int xpBefore = kXP.Get();
        play.Quit();
        ASSERT_EXIT(DriveIntoTheResultAndDie(play, ride), testing::KilledBySignal(SIGKILL), "");

        const OnDisk killed = OnDisk::Read(play);
        EXPECT_GT(killed.xp, xpBefore) << "the ride's XP was saved as it ended";
        const int paid = ride.watchesTheAd ? killed.coins - coinsBefore : killed.unpaid;
        EXPECT_GT(paid, 0);
        EXPECT_EQ(killed.unpaid, ride.watchesTheAd ? 0 : paid) << "the doubled coins were paid at once";
        if (ride.scene == kCityMap) {
            // A route pays 100 to 200 coins, and the ad doubles them.
            EXPECT_THAT(ride.watchesTheAd ? paid / 2 : paid, testing::AllOf(testing::Ge(100), testing::Le(200)));
        }

        for (int start = 0; start < 2; ++start) {
            play.Restart();
            ASSERT_TRUE(play.WaitForBoot());
            play.Run(2);
            EXPECT_EQ(kCoins.Get(), coinsBefore + paid) << start;
            EXPECT_EQ(kUnpaidMissionCoins.Get(), 0);
        }
    }
}

}  // namespace
}  // namespace busline
