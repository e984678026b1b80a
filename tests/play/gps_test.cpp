/*
 * Drives a bus through the city map in a play session and checks that the GPS line, the minimap
 * picture, the stop marker and the full map agree about where the route leads. The fixture boots
 * the map, pulls in and waits for a planned route, so its tests begin with a line that has points.
 * They then follow paths computed from the career's road network, while lambdas watch the router
 * as the bus moves. The tests outside the fixture build their own sessions, because they need
 * other languages, screen sizes or a map without missions.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/missions/guidance/gps_style_minimap_router.h"
#include "game/missions/guidance/polyline.h"
#include "game/shell/localization.h"
#include "kits/minimap/map_view.h"
#include "kits/minimap/route_display.h"
#include "support/career_driver.h"
#include "support/town_routes.h"

namespace busline {
namespace {

using State = CareerDriver::State;

/// In the city, at the start of the first route, with the GPS line showing.
struct GpsOnTheRoad : testing::Test {
    // A fatal assertion here keeps the test body from running, so the tests may use the router
    // without checking it. The HUD check comes after two frames, and only then does the wait for
    // the route begin.
    void SetUp() override {
        ASSERT_TRUE(play.WaitForBoot());
        ClearTheRoads();
        gps = FindFirst<GPSStyleMinimapRouter>();
        ASSERT_TRUE(career.PullIn());
        play.Step(2);
        EXPECT_FALSE(CanClick("MapButton")) << "the minimap leaves with the HUD";
        ASSERT_TRUE(play.RunUntil([&] { return !gps->FullRoutePoints().empty(); }, 5));
    }

    // The path starts at the bus's pose at the moment of the call, so it has to be computed again
    // once the bus has moved, as the second leg of the speed test does.
    art::Path WayTo(std::string_view stop) const {
        return RouteIntoBay(career.network, Driver::Bus().WorldPose(), stop);
    }

    // The career driver is built from the session, so the session has to be declared before it.
    PlaySession play{{.saved = ReturningPlayer(), .scene = kCityMap}};
    CareerDriver career{play};
    GPSStyleMinimapRouter* gps = nullptr;
};

TEST_F(GpsOnTheRoad, AtSpeedTheLineStartsAtTheBusAndAgreesWithThePictureAndTheMarker) {
    const MapView& picture = *gps->minimapRect->Owner().Get<MapView>();
    const RectTransform& marker = RectOf(*picture.Owner().FindChild("MissionMarker"));
    const Vec3 stop = CareerDriver::Manager().GetCurrentEndPoint()->Position();
    play.Shot("minimap-departure");

    // These hold the worst value of the whole drive. One bad frame is therefore enough to fail a
    // limit below, even if the line recovers later.
    float topSpeed = 0, mostBehind = 0, mostAhead = 0, pictureError = 0, markerError = 0;
    career.driver.cruiseSpeed = 65;
    // The hook steps the game itself and measures afterwards, so that bus, line and picture are
    // all read in the state of the same frame.
    career.driver.runFrame = [&] {
        play.Step();
        // In the bus's own space z points forward, so a negative z means that the line begins
        // behind the bus.
        const Vec3 next = Driver::Bus().InverseTransformPoint(gps->RouteAhead().front());
        topSpeed = std::max(topSpeed, Driver::Car().Speed());
        mostBehind = std::max(mostBehind, -next.z);
        mostAhead = std::max(mostAhead, Length(next));
        const Vec2 lineEnd = gps->WorldToMinimapPosition(stop);
        // The error is relative to the distance from the minimap's centre: for a stop drawn 150
        // units out, the limit of 0.02 allows 3 units.
        pictureError = std::max(pictureError, Distance(picture.WorldToView(stop), lineEnd) / Length(lineEnd));
        // On the way only the marker's direction is compared, both of its place and of its upward
        // axis. Its exact position is checked after the arrival, when the stop is less than 50
        // away.
        markerError = std::max(
            {markerError, Angle(marker.AnchoredPosition(), lineEnd), Angle(Vec2{marker.Owner().Up()}, lineEnd)});
    };
    const art::Path way = WayTo("lake_view");
    ASSERT_TRUE(career.driver.FollowUntil(way, [&] { return career.driver.Progress() > 200; }));
    play.Shot("minimap-on-the-way");
    play.ui.PressKey(Key::M);
    play.Shot("full-map");
    play.ui.PressKey(Key::M);
    ASSERT_TRUE(
        career.driver.FollowUntil(WayTo("lake_view"), [&] { return Distance(Driver::Bus().Position(), stop) < 50; }));
    play.Shot("minimap-arrival");

    EXPECT_GT(topSpeed, 60);
    EXPECT_LT(mostBehind, 1);
    EXPECT_LT(mostAhead, 16);
    EXPECT_LT(pictureError, 0.02f);
    EXPECT_LT(markerError, 1);
    EXPECT_LT(Distance(marker.AnchoredPosition(), picture.WorldToView(stop)), 1);
    EXPECT_FALSE(play.log.Has("Re-routing"));

    const std::vector<Vec3>& trail = gps->TraveledPoints();
    ASSERT_GT(trail.size(), 20u);
    // Each recorded point has to lie further along the planned way than the one before it, so a
    // repeated point fails as well as a step back.
    for (size_t i = 1; i < trail.size(); ++i) EXPECT_GT(way.Nearest(trail[i]), way.Nearest(trail[i - 1])) << i;
}

TEST_F(GpsOnTheRoad, AWrongTurnIsPlannedAroundWithinThreeSeconds) {
    // This is a copy, so it keeps the old points for the comparisons after the router has planned
    // again.
    const std::vector<Vec3> firstRoute = gps->FullRoutePoints();
    // Heading for another stop takes the bus off the line. The drive ends at the first moment the
    // bus is further away than the router's own limit.
    ASSERT_TRUE(career.driver.FollowUntil(WayTo("railway_station"), [&] {
        return DistanceToPolyline(Driver::Bus().Position(), firstRoute) > gps->rerouteDistance;
    }));
    ASSERT_TRUE(play.RunUntil([&] { return gps->FullRoutePoints() != firstRoute; }, 3.1f));
    EXPECT_LT(DistanceToPolyline(Driver::Bus().Position(), gps->FullRoutePoints()), 10);
    EXPECT_EQ(gps->FullRoutePoints().back(), firstRoute.back());
    EXPECT_FALSE(gps->TraveledPoints().empty());
}

TEST_F(GpsOnTheRoad, TheFullMapShowsTheRouteAndStopsTheGameUntilEscape) {
    play.ui.Click("MapButton");
    // No frame runs between the click and this reading, so the exact comparison after a second of
    // play shows that game time stood still from the start.
    const float openedAt = Time::Now();
    play.Run(1);
    EXPECT_EQ(Time::Now(), openedAt);
    EXPECT_TRUE(IsShown("Rice Mill"));
    const RouteDisplay& route = *FindFirst<RouteDisplay>();
    EXPECT_NEAR(route.DistanceLeft().value(), WayTo("lake_view").Length(), 15);
    EXPECT_LT(
        Distance(route.line->Points().front(),
                 RectOf(*FindVisible("FullMap")->FindDescendant("Map")->FindChild("BusArrow")).AnchoredPosition()),
        1);
    EXPECT_LT(Distance(route.line->Points().back(), route.destinationPin->Transform().AnchoredPosition()), 1);
    play.ui.PressKey(Key::Escape);
    play.Step(2);
    EXPECT_FALSE(FindVisible("FullMap"));
    EXPECT_FALSE(FindVisible("PausePanel"));
    EXPECT_EQ(Time::Scale(), 1);
}

struct FullMapInABay : testing::TestWithParam<std::tuple<const char*, IVec2>> {};

TEST_P(FullMapInABay, EveryStopsNameLiesOverTheBusArrowAndApartFromTheOthers) {
    const auto [language, size] = GetParam();
    PlaySession play(
        {.saved = ReturningPlayer({{kLanguage.Name(), std::string(language)}}), .scene = kCityMap, .size = size});
    ASSERT_TRUE(play.WaitForBoot());
    ClearTheRoads();
    ASSERT_TRUE(CareerDriver(play).PullIn());
    ASSERT_TRUE(play.RunUntil([] { return !FindFirst<GPSStyleMinimapRouter>()->FullRoutePoints().empty(); }, 5));
    ASSERT_TRUE(play.RunUntil([] { return CanClick("MapButton"); }, 10));
    play.ui.Click("MapButton");
    play.Run(1);
    play.Shot(fmt::format("full-map-in-a-bay-{}-{}", language, size.x));

    SceneObject& map = *FindVisible("FullMap")->FindDescendant("Map");
    SceneObject& arrow = *map.FindChild("BusArrow");
    const Rect arrowArea = RectOf(arrow).ScreenRect();
    // The comparison is strict, so areas that merely touch don't meet: spans of 0 to 10 and 10 to
    // 20 give 10 < 10, which is false.
    const auto meet = [](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
    };
    std::vector<std::pair<Rect, std::string>> names;
    int namesOverTheBus = 0;
    for (SceneObject* pin : map.Children()) {
        SceneObject* name = pin->Name() == "StopName" ? pin->Children().front() : nullptr;
        if (!name) continue;
        const Rect area = RectOf(*name).ScreenRect();
        for (const auto& [other, text] : names) EXPECT_FALSE(meet(area, other)) << text;
        names.emplace_back(area, name->Get<Label>()->text);
        // Names away from the arrow skip only the order check. They have already been compared
        // with the earlier names and stored for the later ones.
        if (!meet(area, arrowArea)) continue;
        // Later siblings are drawn over earlier ones, so the pin needs the higher index for its
        // name to stay readable.
        EXPECT_GT(pin->SiblingIndex(), arrow.SiblingIndex()) << names.back().second;
        ++namesOverTheBus;
    }
    EXPECT_GE(namesOverTheBus, 1) << "the arrow stands on the stop, across its name";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FullMapInABay,
                         testing::Combine(testing::Values(kEnglish, kSinhala),
                                          testing::Values(IVec2{1280, 720}, IVec2{1024, 768}, IVec2{2400, 1080})),
                         [](const auto& info) {
                             // The name of a test case has to be unique within its suite. The
                             // width is enough for that, since the three sizes differ in it.
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param).x);
                         });

TEST(Minimap, FollowsTheBusInFreeDrivingWithoutAComplaint) {
    PlaySession play({.saved = ReturningPlayer({{"DisableMissions_Map1", 1}, {"Language", kSinhala}}),
                      .scene = kCoastMap,
                      .size = {1024, 768}});
    ASSERT_TRUE(play.WaitForBoot());
    play.Run(12);
    const MapView& picture = *FindVisible("Minimap")->Get<MapView>();
    // A point 55 ahead of the bus has to appear straight above the centre, whichever way the bus
    // faces. This checks the picture's rotation and its scale of 75 / 55 together.
    EXPECT_LT(Distance(picture.WorldToView(Driver::Bus().TransformPoint(kForward * 55.0f)), {0, 75}), 1);
    EXPECT_FALSE(FindVisible("MissionMarker"));
    EXPECT_THAT(play.log.Problems(), testing::Each(testing::Not(testing::HasSubstr("Minimap"))));
    play.Shot("minimap-coast");
    play.ui.PressKey(Key::M);
    EXPECT_TRUE(IsShown("කලපුව"));
    play.Shot("full-map-coast-sinhala");
}

}  // namespace
}  // namespace busline
