/*
 * Walks the offroad road metre by metre to check slope, bend and height above the land, then feeds
 * the layout parser roads it must refuse.
 */
#include <gtest/gtest.h>

#include "art/hills/hill_land.h"
#include "support/hill_route.h"

namespace busline::art {
namespace {

constexpr const char* kLine = R"([{"at": [0, 0], "height": 0}, {"at": [9, 0], "height": 0}])";

TEST(Hills, TheRoadSuitsABusAndStaysAboveTheLand) {
    const HillLayout layout = OffroadLayout();
    const HillRoad road(layout);
    const HillLand land(layout, road);
    // Stops a metre early, since each round also reads the point one metre further on.
    for (float along = 0; along + 1 < road.center.Length(); ++along) {
        SCOPED_TRACE(along);
        const Pose pose = road.center.PoseAt(along);
        ASSERT_LT(std::abs(road.center.PointAt(along + 1).y - pose.position.y), 0.1f);
        // A bend below 1/15 radian a metre is a curve with a radius above 15 metres.
        ASSERT_LT(std::abs(road.BendAt(along)) * kDegToRad, 1 / 15.0f);
        for (const float across : {-0.5f, 0.0f, 0.5f})
            ASSERT_LT(land.At(ToPlan(pose.TransformPoint(kRight * across * HillRoad::kWidth))).height, pose.position.y);
    }
}

TEST(Hills, ALayoutWithoutARoadIsRefused) {
    for (const char* road :
         {"[]", R"([{"at": [0, 0], "height": 0}, {"at": [0, 0], "height": 5}])", R"([{"at": [0, 0]}, 3])"}) {
        const auto file = [](const char* line) {
            return fmt::format(
                R"({{"seed": 1, "bounds": [[0, 0], [9, 9]], "start": {0}, "finish": {0}, "river": {1}, "road": {2}}})",
                R"({"en": "A", "si": "A"})", kLine, line);
        };
        // The same text with a usable road must parse, which proves that the refusals below are
        // due to the road alone.
        EXPECT_NO_THROW(HillLayout::Parse(file(kLine)));
        EXPECT_THROW(HillLayout::Parse(file(road)), std::runtime_error) << road;
    }
}

}  // namespace
}  // namespace busline::art
