/*
 * Plays whole careers in the real maps: a scripted driver pulls into stops, waits for boarding,
 * drives to the end and closes the summary. The tests compare three records of the same events,
 * namely the stored player data, the numbers in the log and the server's answers. Shared helpers
 * run a boarding or a full chain of routes and use fatal assertions, so callers that go on
 * afterwards have to check for a fatal failure themselves.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/net/http.h"
#include "game/garage/store/owned_buses.h"
#include "game/missions/crowds/pedestrian_walker.h"
#include "game/missions/passengers/bus_door_controller.h"
#include "game/missions/passengers/bus_stop_passenger_spawner.h"
#include "game/missions/passengers/passenger_boarding_controller.h"
#include "game/playerdata/ads/reward_ad_manager.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/profile/profile_data.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/playerdata/progress/xp_curve.h"
#include "game/shell/localization.h"
#include "scenes/garage/bus_outfit.h"
#include "support/career_driver.h"
#include "support/town_routes.h"

namespace busline {
namespace {

using State = CareerDriver::State;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

/// The number that follows `label` in each line of the log that has it.
std::vector<int> Logged(const PlaySession& play, std::string_view label) {
    // The numbers keep the order of the log and reach back over all of it, so back() is the latest
    // payout. A line such as "Stars: 5" gives 5; stoi stops at the first character that is no
    // digit and throws if no number follows the label.
    std::vector<int> numbers;
    for (const std::string& line : play.log.Problems(Log::Level::Info)) {
        if (const size_t at = line.find(label); at != line.npos)
            numbers.push_back(std::stoi(line.substr(at + label.size())));
    }
    return numbers;
}

int Sum(const std::vector<int>& numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0); }

// kXP holds only the progress within the current level, so a plain difference would go wrong at a
// level-up. At level 3 with 40 XP the total is Need(1) + Need(2) + 40.
int LifetimeXp() {
    int xp = kXP.Get();
    for (int level = 1; level < kLevel.Get(); ++level) xp += XpCurve{}.Need(level);
    return xp;
}

// The game has to keep running while the request is under way. An answer that can't be parsed
// becomes an empty Json, so the caller's own checks fail instead.
Json AskServer(PlaySession& play, std::string_view path) {
    const HttpRequest request = Http::PostJson(play.Server().Url().append(path), RequestFor(kTestPhoneNumber).Text());
    EXPECT_TRUE(play.RunUntil([&] { return request.IsDone(); }));
    return Json::Parse(request.Result().text).value_or(Json());
}

// Passengers are destroyed once they are in the bus. A Ref turns null then, which lets a caller
// keep this list and see who has gone.
std::vector<Ref<PassengerBoardingController>> Boarders() {
    std::vector<Ref<PassengerBoardingController>> boarders;
    for (auto* passenger : FindAll<PassengerBoardingController>()) {
        if (passenger->IsBoarding()) boarders.push_back(passenger);
    }
    return boarders;
}

/// Runs through a boarding that has just begun, and takes a picture of it under `shot` when that is given.
void ExpectEveryoneGetsIn(const PlaySession& play, const std::string& shot = "") {
    play.Step(2);
    auto boarders = Boarders();
    // The crowd is scattered too widely to keep time, and is not removed when the hold ends.
    std::erase_if(boarders, [](const auto& each) { return !each->Owner().Name().starts_with("Passenger_"); });
    // Each() accepts an empty list, so without this the checks below could pass with nobody there.
    EXPECT_GE(boarders.size(), 2u);
    play.Run(0.6f);
    EXPECT_THAT(boarders, Each(testing::NotNull())) << "before the doors were open";
    EXPECT_TRUE(Driver::Bus().Get<BusDoorController>()->DoorsOpen());
    if (!shot.empty()) play.Shot(shot);
    // With the 0.6 seconds above this makes 3.15: everyone must be in by then, while the hold at
    // the stop has not ended yet.
    play.Run(2.55f);
    EXPECT_THAT(boarders, Each(testing::IsNull()));
    EXPECT_EQ(CareerDriver::Manager().State(), State::BoardingAtStart);
}

void DriveWholeChain(PlaySession& play, CareerDriver& career, const std::string& town) {
    for (int route = 0; route < career.Manager().RouteCount(); ++route) {
        SCOPED_TRACE(route);
        ASSERT_TRUE(career.PullIn());
        ExpectEveryoneGetsIn(play, route == 0 ? "boarding-" + town : "");
        ASSERT_TRUE(career.DriveToEnd());
        ASSERT_TRUE(career.CloseSummary());
        // Counts finished routes, so it reads 1 after route 0.
        EXPECT_EQ(kLastMission.Get(), route + 1);
    }
    ASSERT_TRUE(IsShown(Localized("MISSION_ALL_DONE")));
}

TEST(CityCareer, EightRoutesPayTheirDueAndTheChainStartsAgain) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot());
    const int coinsBefore = kCoins.Get();
    const int xpBefore = LifetimeXp();
    CareerDriver career(play);
    career.driver.cruiseSpeed = 65;
    // A fatal assertion leaves only the function it is in. The wrapper stops this test as well,
    // rather than letting it go on with half a chain.
    ASSERT_NO_FATAL_FAILURE(DriveWholeChain(play, career, "city"));
    play.Run(0.6f);
    play.Shot("career-all-complete");

    const std::vector<int> coins = Logged(play, "Coins Earned: ");
    ASSERT_THAT(coins, SizeIs(8));
    EXPECT_THAT(Logged(play, "Stars: "), testing::AllOf(testing::Contains(5), testing::Contains(testing::Lt(5))))
        << "in traffic five stars can be had, but not for the asking";
    // The balance must rise by exactly what the eight summaries announced.
    EXPECT_EQ(kCoins.Get(), coinsBefore + Sum(coins));
    EXPECT_EQ(LifetimeXp(), xpBefore + 2 * Sum(Logged(play, "XP Earned: "))) << "both stores credit the one key";
    // The server's copy must agree with the local store after the last route, not merely have been
    // reached.
    const auto profile = FromJson<ProfileDataV2>(AskServer(play, ServerPath::kGetProfile)["data"].Text()).value();
    EXPECT_EQ(std::tuple(profile.coins, profile.xp, profile.level, profile.lastmission),
              std::tuple(kCoins.Get(), kXP.Get(), kLevel.Get(), 8));
    // Eight routes at between 10 and 20 each.
    EXPECT_THAT(profile.totaldistance, testing::AllOf(testing::Ge(8 * 10), testing::Le(8 * 20)));
    EXPECT_THAT(AskServer(play, ServerPath::kRank).Text(), testing::HasSubstr(fmt::format("coins\":{}", Sum(coins))));

    EXPECT_FALSE(Driver::Car().IsEnabled());
    ASSERT_TRUE(play.ui.Click("MISSION_DRIVE_AGAIN"));
    play.Run(0.2f);
    EXPECT_TRUE(IsShown("Mission loaded!"));
    play.Shot("career-restart");
    ASSERT_TRUE(career.DriveRoute());
    // The count starts over with the new chain rather than going on to 9.
    EXPECT_EQ(kLastMission.Get(), 1);
    EXPECT_THAT(play.log.Problems(Log::Level::Error), IsEmpty());
}

TEST(CityCareer, TheCoastTownsChainEndsInTheMenu) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kCoastMap});
    ASSERT_TRUE(play.WaitForBoot());
    CareerDriver career(play, art::MapLayout::Load("map2"));
    ASSERT_NO_FATAL_FAILURE(DriveWholeChain(play, career, "coast"));
    ASSERT_TRUE(play.ui.Click("MISSION_MAIN_MENU"));
    EXPECT_TRUE(play.WaitForScene(kMenuScene));
    // The registry is static and outlives the scene, so stops that failed to leave it would still
    // be listed in the menu.
    EXPECT_THAT(*BusStop::StopRegistry, IsEmpty());
}

TEST(CityCareer, EachWayOutOfTheSummaryPaysExactlyOnce) {
    // `times` is the multiple of the announced coins that is paid: 2 when either network shows its
    // ad to the end, otherwise 1. An empty `first` leaves by the X without an ad. The fallback
    // after "ad closed early" would reward, so paying 1 there also shows that closing an ad
    // doesn't bring up the next one.
    const struct Way {
        const char* name;
        std::optional<AdScript> first;
        AdScript fallback;
        int times;
    } ways[] = {{"early X", {}, AdScript::Reward, 1},
                {"ad watched", AdScript::Reward, AdScript::FailToShow, 2},
                {"ad closed early", AdScript::CloseEarly, AdScript::Reward, 1},
                {"first network fails", AdScript::FailToShow, AdScript::Reward, 2},
                {"both fail", AdScript::FailToShow, AdScript::FailToShow, 1}},
      secondVisit{"second visit", AdScript::Reward, AdScript::FailToShow, 2};

    PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot());
    CareerDriver career(play);
    const auto leaveBy = [&](const Way& way) {
        SCOPED_TRACE(way.name);
        ClearTheRoads();
        ASSERT_TRUE(career.DriveToSummary());
        // Read with the summary already open, so the difference holds the full payout and also
        // shows that nothing is paid before the player leaves.
        const int before = kCoins.Get();
        if (way.first) {
            // Both scripts are set before the click, because the second network is asked as soon
            // as the first fails.
            MediationNetwork::Get().script = *way.first;
            MobileAdsNetwork::Get().script = way.fallback;
            ASSERT_TRUE(play.ui.ClickWhenReady("WatchAd"));
            ASSERT_TRUE(career.CloseSummary());
        } else {
            ASSERT_TRUE(play.ui.ClickWhenReady("ResultClose"));
            // The next route must be armed before the next way is tried, since the driver starts
            // from there.
            ASSERT_TRUE(career.WaitFor(State::Armed));
        }
        EXPECT_EQ(kCoins.Get() - before, way.times * Logged(play, "Coins Earned: ").back());
    };
    for (const Way& way : ways) ASSERT_NO_FATAL_FAILURE(leaveBy(way));

    // Goes through the menu and back within one session. A listener left over from the first visit
    // would show up as an extra payment.
    Scenes::Load(kMenuScene);
    ASSERT_TRUE(play.WaitForScene(kMenuScene));
    ASSERT_TRUE(play.BootMap(kCityMap));
    leaveBy(secondVisit);
}

TEST(CityCareer, PassengersReachTheDoorsOfTheOtherBuses) {
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        PlaySession play({.saved = ReturningPlayer({{kOwnedBuses.Name(), "1,2,3"}, {kActiveBusIndex.Name(), index}}),
                          .scene = kCityMap});
        ASSERT_TRUE(play.WaitForBoot());
        ASSERT_EQ(SelectedBusKind(), art::kBusKinds[index]);
        CareerDriver career(play);
        // Raises the minimum to the maximum, so the stops fill with as many passengers as they
        // allow and the number no longer varies.
        for (auto* spawner : FindAll<BusStopPassengerSpawner>()) spawner->minPassengers = spawner->maxPassengers;
        ASSERT_TRUE(career.PullIn());
        ExpectEveryoneGetsIn(play);
    }
}

TEST(CityCareer, FiveStarsTakeBriskDriving) {
    for (const auto& [speed, isBest] : {std::pair{60.0f, true}, {35.0f, false}}) {
        PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
        ASSERT_TRUE(play.WaitForBoot());
        CareerDriver career(play);
        // Without traffic to hold the bus up, the cruise speed is what separates the two runs.
        ClearTheRoads();
        career.driver.cruiseSpeed = speed;
        ASSERT_TRUE(career.DriveToSummary());
        EXPECT_EQ(Logged(play, "Stars: ").back() == 5, isBest) << speed;
    }
}

TEST(CityCareer, TheBannerTalksABusThatMissedTheSpotOntoIt) {
    PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot());
    CareerDriver career(play);
    ASSERT_TRUE(career.WaitFor(State::Armed));
    const Pose spot = career.Manager().activeStartStop->WorldPose();
    // Offsets are in the frame of the spot, with x to the right and z forward. The first bus is 4
    // short, the second 3.2 out from the kerb, and the third 3 too far. That one is also 0.8
    // aside, yet the advice about reversing has to win.
    const std::pair<Vec3, const char*> misses[] = {
        {{0, 0, -4}, "further forward"}, {{3.2f, 0, 0}, "closer to the kerb"}, {{0.8f, 0, 3}, "reverse a little"}};
    for (const auto& [offset, advice] : misses) {
        ClearTheRoads();
        Driver::Bus().SetPose({spot.TransformPoint(offset), spot.rotation});
        play.Run(1);
        EXPECT_TRUE(IsShown(advice)) << advice;
    }
    play.Shot("career-overshot");
}

TEST(CityCareer, TheBannerLeadsFromTheFirstStopToTheNextInBothLanguages) {
    for (const auto& [language, first, second] :
         {std::tuple{kEnglish, "Clock Tower", "Lake View"}, {kSinhala, "ඔරලෝසු කණුව", "වැව් තාවුල්ල"}}) {
        PlaySession play({.saved = ReturningPlayer({{kLanguage.Name(), language}}), .scene = kCityMap});
        // The binding is copied in, since the analyser loses a captured binding of a tuple.
        const auto shot = [&, language = language](const char* moment) {
            play.Shot(fmt::format("career-{}-{}", language, moment));
        };
        ASSERT_TRUE(play.WaitForBoot());
        CareerDriver career(play);
        ASSERT_TRUE(career.WaitFor(State::Armed));
        play.Run(1);
        // Route 1 of 8, with the first stop's name in the player's language.
        EXPECT_TRUE(IsShown(first) && IsShown("1/8"));
        EXPECT_THAT(career.Manager().activeStartStop->Get<BusStopPassengers>()->Passengers(), SizeIs(3));
        shot("1-start");

        ASSERT_TRUE(career.PullIn());
        play.Run(1.1f);
        // The route number belongs to the approach and must have gone from the banner during
        // boarding.
        EXPECT_FALSE(IsShown("1/8"));
        shot("2-boarding");
        ASSERT_TRUE(career.WaitFor(State::DrivingToEnd));
        play.Step();
        // One frame after the state changes, the banner must already name the next stop.
        EXPECT_TRUE(IsShown(second));
        shot("3-departure");

        ASSERT_TRUE(career.DriveToEnd());
        play.Run(3);
        shot("4-arrival");
    }
}

TEST(CityCareer, FreeDrivingHasPeopleButNoRoutes) {
    PlaySession play({.saved = ReturningPlayer({{kDisableMissions.Name(), 1}}), .scene = kCityMap});
    ASSERT_TRUE(play.WaitForBoot());
    CareerDriver career(play);
    ASSERT_TRUE(career.driver.Follow(RouteIntoBay(career.network, Driver::Bus().WorldPose(), "clock_tower")));
    // The two waits belong together: someone must start to board, and then nobody may be left
    // boarding. The second alone would pass at once at an empty stop.
    EXPECT_TRUE(play.RunUntil([] { return !Boarders().empty(); }, 3));
    EXPECT_TRUE(play.RunUntil([] { return Boarders().empty(); }, 5));
    EXPECT_TRUE(std::ranges::any_of(FindAll<PedestrianWalker>(), [](auto* each) { return each->anim->IsWalking(); }));
    // No mission may hold the bus, so the controls stay with the player even while people get in.
    EXPECT_TRUE(Driver::Car().IsEnabled());
    EXPECT_FALSE(IsShown("1/8") || FindNamed("GlowingBay") || FindNamed("EndPin"));
}

}  // namespace
}  // namespace busline
