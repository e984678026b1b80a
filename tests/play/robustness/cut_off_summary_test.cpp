#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/net/json.h"
#include "game/playerdata/ads/unpaid_coins.h"
#include "game/playerdata/progress/progress_keys.h"
#include "kits/services/ad_network.h"
#include "support/career_driver.h"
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

/// Drives a route into its summary, watches the ad there if told to, and is killed once all of that is on the disk.
void DriveIntoTheSummaryAndDie(PlaySession& play, bool watchesTheAd) {
    play.Restart();
    ASSERT_TRUE(play.WaitForBoot());
    ClearTheRoads();
    CareerDriver career(play);
    ASSERT_TRUE(career.DriveToSummary());
    if (watchesTheAd) {
        MediationNetwork::Get().script = AdScript::Reward;
        ASSERT_TRUE(play.ui.ClickWhenReady("WatchAd"));
        ASSERT_TRUE(play.RunUntil([] { return IsShown("Bonus"); }));
    }
    const OnDisk now{kCoins.Get(), kUnpaidMissionCoins.Get(), kXP.Get()};
    ASSERT_TRUE(play.RunUntil([&] { return OnDisk::Read(play) == now; }));
    raise(SIGKILL);
}

TEST(CutOffSummary, AGameKilledOnTheRouteSummaryPaysTheRouteOnceOnItsNextStart) {
    for (const bool watchesTheAd : {false, true}) {
        SCOPED_TRACE(watchesTheAd);
        PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
        ASSERT_TRUE(play.WaitForBoot());
        const int coinsBefore = kCoins.Get();
        const int xpBefore = kXP.Get();
        play.Quit();
        ASSERT_EXIT(DriveIntoTheSummaryAndDie(play, watchesTheAd), testing::KilledBySignal(SIGKILL), "");

        const OnDisk killed = OnDisk::Read(play);
        EXPECT_GT(killed.xp, xpBefore) << "the route's XP was saved as it ended";
        // A route pays 100 to 200 coins, and the ad doubles them.
        const int fare = watchesTheAd ? (killed.coins - coinsBefore) / 2 : killed.unpaid;
        EXPECT_THAT(fare, testing::AllOf(testing::Ge(100), testing::Le(200)));
        EXPECT_EQ(killed.unpaid, watchesTheAd ? 0 : fare);

        for (int start = 0; start < 2; ++start) {
            play.Restart();
            ASSERT_TRUE(play.WaitForBoot());
            play.Run(2);
            EXPECT_EQ(kCoins.Get(), coinsBefore + (watchesTheAd ? 2 : 1) * fare) << start;
            EXPECT_EQ(kUnpaidMissionCoins.Get(), 0);
        }
    }
}

}  // namespace
}  // namespace busline
