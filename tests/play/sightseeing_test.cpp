/*
 * Drives the bus towards one district of each style that a map has, by day on both maps and by
 * night on the first, and takes a picture on the way. Each outing has its own session, and the
 * road network built from the map's layout supplies the streets to follow.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/driver.h"
#include "support/play_session.h"
#include "support/town_routes.h"

namespace busline {
namespace {

struct Outing {
    const char* scene;
    const char* file;
    int weather;
};

/// The stretch of lane that leads up to a place.
art::Path ApproachTo(const art::RoadNetwork& network, Vec2 place) {
    constexpr float kRunUp = 60;
    const auto [lane, along] = network.NearestLane(FromPlan(place));
    const art::Path& road = network.lanes[lane].path;
    // The stretch is cut to the lane's ends. A place 200 m along gives 140 to 200; one only 20 m
    // along gives 0 to 60, which runs on past the place.
    const float start = std::max(along - kRunUp, 0.0f);
    return road.Slice(start, std::min(start + kRunUp, road.Length()));
}

TEST(Sightseeing, EveryKindOfDistrictCanBeDrivenThroughByDayAndByNight) {
    constexpr const char* kStyleNames[] = {"downtown", "bazaar", "old-town", "suburb", "works", "seaside", "village"};
    constexpr int kNight = 2;
    constexpr Outing kOutings[] = {{kCityMap, "map1", 0}, {kCoastMap, "map2", 0}, {kCityMap, "map1", kNight}};
    for (const auto& [scene, file, weather] : kOutings) {
        PlaySession play(
            {.saved = ReturningPlayer({{"ENV_MODE", weather}, {"DisableMissions_Map1", 1}}), .scene = scene});
        ASSERT_TRUE(play.WaitForBoot());
        ClearTheRoads();
        const art::MapLayout layout = art::MapLayout::Load(file);
        const art::RoadNetwork network(layout);
        Driver driver(play);
        ASSERT_TRUE(driver.GetReady());
        if (weather == kNight) play.ui.PressKey(Key::L);

        std::set<art::DistrictStyle> seen;
        for (const art::MapLayout::District& district : layout.districts) {
            // The insert fails for a style already seen on this map, so only its first district is
            // visited.
            if (!seen.insert(district.style).second) continue;
            const std::string name =
                fmt::format("district-{}-{}-{}", file, kStyleNames[static_cast<int>(district.style)], weather);
            const art::Path street = ApproachTo(network, district.at);
            Driver::Bus().SetPose(street.PoseAt(0));
            // Takes away the speed left from the last street, so the bus sets off from rest.
            Driver::Car().Body()->Halt();
            // A third of the street is enough for the picture: 20 m of a full 60 m stretch, within
            // 30 seconds.
            ASSERT_TRUE(driver.FollowUntil(
                street, [&] { return driver.Progress() > street.Length() / 3; }, 30))
                << name;
            play.Shot(name);
        }
    }
}

}  // namespace
}  // namespace busline
