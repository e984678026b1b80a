#include "engine/render/passes/skyline.h"

#include <gtest/gtest.h>

namespace busline {
namespace {

TEST(Skyline, HidesOnlyWhatIsWhollyBehindAndBelowTheRoofs) {
    const struct {
        const char* what;
        Vec3 foot;
        float height;
        bool isHidden;
    } cases[] = {
        {"behind a house", {-8, 0, 60}, 4, true},
        {"behind the joint of two houses", {0, 0, 60}, 4, true},
        {"taller, but far enough to sink behind the roofs", {0, 0, 100}, 25, true},
        {"showing above the roofs", {0, 0, 60}, 25, false},
        {"in front", {0, 0, 16}, 2, false},
        {"peeping round the corner", {-30, 0, 60}, 4, false},
        {"seen through the alley", {33, 0, 66}, 4, false},
        {"on the other side of the eye", {0, 0, -60}, 4, false},
    };
    for (const float heading : {0.0f, 37.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat turn = Yaw(heading);
        Skyline skyline({0, 2, 0});
        for (const float x : {-5.0f, 5.0f, 22.0f}) skyline.Add({{turn * Vec3{x, 4, 25}, turn}, {10, 8, 10}});
        for (const auto& [what, foot, height, isHidden] : cases) {
            const Vec3 place = turn * foot;
            EXPECT_EQ(skyline.Hides({place - Vec3{1, 0, 1}, place + Vec3{1, height, 1}}), isHidden)
                << what << ", heading " << heading;
        }
    }
}

TEST(Skyline, ABlockAroundTheEyeHidesNothing) {
    Skyline skyline({0, 2, 0});
    skyline.Add({{{0, 4, 1}}, {10, 8, 10}});
    EXPECT_FALSE(skyline.Hides({{-1, 0, 59}, {1, 2, 61}}));
}

}  // namespace
}  // namespace busline
