/*
 * Stands boxes behind, before and beside houses or a strip of land, and checks which of them the
 * skyline hides from one eye point. A skyline is made for an eye, then given its occluders, and
 * only then asked about boxes, so the order of those three steps matters. The expected answers
 * come from sight lines drawn from the eye over the top edge of the occluder, and the table rows
 * are shared between houses and land.
 */
#include "engine/render/passes/skyline.h"

#include <gtest/gtest.h>

namespace busline {
namespace {

/// Something 2 m square standing at a place, and whether a skyline should hide it.
struct Sight {
    const char* what;
    Vec3 foot;
    float height;
    bool isHidden;

    // The foot is the middle of the base, so a height of 4 at {0, 0, 60} gives a box from {-1, 0,
    // 59} to {1, 4, 61}. It stays square to the axes whatever the heading.
    Bounds At(Vec3 place) const { return {place - Vec3{1, 0, 1}, place + Vec3{1, height, 1}}; }
};

TEST(Skyline, HidesOnlyWhatIsWhollyBehindAndBelowTheRoofs) {
    const Sight cases[] = {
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
        // Houses 8 m high stand 20 to 30 m ahead, over x from -10 to 0, 0 to 10 and 17 to 27,
        // which leaves an alley from 10 to 17. The line from the eye over the near roof edge
        // climbs 6 m in 20: it is 19.7 m up at 59 m, below a height of 25, but 31.7 m up at 99 m.
        for (const float x : {-5.0f, 5.0f, 22.0f}) skyline.Add({{turn * Vec3{x, 4, 25}, turn}, {10, 8, 10}});
        for (const Sight& sight : cases) {
            EXPECT_EQ(skyline.Hides(sight.At(turn * sight.foot)), sight.isHidden)
                << sight.what << ", heading " << heading;
        }
    }
}

TEST(Skyline, ABlockAroundTheEyeHidesNothing) {
    Skyline skyline({0, 2, 0});
    // The block spans z from -4 to 6 and encloses the eye, so it has no outline to look past.
    skyline.Add({{{0, 4, 1}}, {10, 8, 10}});
    EXPECT_FALSE(skyline.Hides({{-1, 0, 59}, {1, 2, 61}}));
}

/// Flat land from 100 m behind the eye to 200 m ahead of it, as wide, with a ridge across it: by default 10 m high and
/// 35 to 45 m ahead.
Occluder::Ground Ridge(float from = 35, float to = 45, float height = 10) {
    // 61 points 5 m apart make 300 m, from -100 to 200 both ways.
    constexpr IVec2 kPoints{61, 61};
    constexpr float kSpacing = 5;
    constexpr Vec2 kCorner{-100, -100};
    std::vector<float> heights;
    for (int z = 0; z < kPoints.y; ++z) {
        for (int x = 0; x < kPoints.x; ++x) {
            // The y of the corner is a z in the world. Rows follow z and x runs fastest within
            // them.
            const float place = kCorner.y + static_cast<float>(z) * kSpacing;
            heights.push_back(place >= from && place <= to ? height : 0.0f);
        }
    }
    return {kCorner, kSpacing, kPoints, heights};
}

TEST(Skyline, LandHidesWhatLiesBelowTheLineOverIt) {
    // The line over the near edge of the ridge climbs 8 m in 35, so it passes about 20 m up at 79
    // m and 70 m up at 299 m. The line to the last place crosses the ridge's distance beyond x =
    // -100, where there is no land.
    const Sight cases[] = {
        {"behind the ridge", {0, 0, 80}, 4, true},
        {"far behind the ridge", {10, 0, 300}, 30, true},
        {"rising above the line over the ridge", {0, 0, 80}, 40, false},
        {"before the ridge", {0, 0, 20}, 2, false},
        {"on the ridge", {0, 10, 40}, 2, false},
        {"on the other side of the eye", {0, 0, -60}, 4, false},
        {"past the end of the land", {-250, 0, 60}, 4, false},
    };
    const Occluder::Ground ridge = Ridge();
    Skyline skyline({0, 2, 0});
    skyline.Add(ridge);
    for (const Sight& sight : cases) EXPECT_EQ(skyline.Hides(sight.At(sight.foot)), sight.isHidden) << sight.what;
}

TEST(Skyline, AFarHillHidesWhatLiesFarBehindIt) {
    const Occluder::Ground hill = Ridge(160, 180, 40);
    Skyline skyline({0, 2, 0});
    skyline.Add(hill);
    // At 395 m the line over the hill is more than 80 m up, between the two heights tried.
    EXPECT_TRUE(skyline.Hides({{-5, 0, 395}, {5, 20, 405}}));
    EXPECT_FALSE(skyline.Hides({{-5, 0, 395}, {5, 120, 405}}));
    EXPECT_FALSE(skyline.Hides({{-5, 0, 145}, {5, 20, 155}}));
}

TEST(Skyline, LandHidesNothingFromAnEyeBeneathIt) {
    const Occluder::Ground ridge = Ridge();
    // The eye is 5 m up where the ridge is 10 m high, so it lies under the ground. The two boxes
    // are 50 m from it, ahead and behind.
    Skyline skyline({0, 5, 40});
    skyline.Add(ridge);
    EXPECT_FALSE(skyline.Hides({{-1, 0, 89}, {1, 2, 91}}));
    EXPECT_FALSE(skyline.Hides({{-1, 0, -11}, {1, 2, -9}}));
}

}  // namespace
}  // namespace busline
