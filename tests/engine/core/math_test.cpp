/*
 * Checks rotations, smoothing, curves and text helpers against values worked out by hand. No
 * engine runs here and the tests share no state; results in floating point are compared within a
 * tolerance.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/curve.h"
#include "engine/core/strings.h"

namespace busline {
namespace {

TEST(Math, RoundingTakesHalvesToEvenAndSaturates) {
    // 102.5 and 103.5 both lie halfway and go to their even neighbours, 102 and 104. 1e30 is
    // beyond an int and stops at INT_MAX, and NAN gives 0.
    const std::pair<double, int> cases[] = {{102.5, 102}, {103.5, 104}, {-0.5, 0}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
    // The direction points as far down as right, which is a yaw of 90 and a pitch of 45.
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-2f);
}

TEST(Math, EulerAnglesDescribeTheSameRotationAgain) {
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{-140, 90, 90}, Vec3{90, 30, 20}, Vec3{-90, 30, 20}}) {
        // Rotations are compared, not angles: at a pitch of 90 or -90 yaw and roll turn about the
        // same axis, so many triples mean one rotation.
        EXPECT_LT(Angle(Euler(ToEuler(Euler(angles))), Euler(angles)), 0.05f) << fmt::format("{}", angles);
    }
}

TEST(Math, SmoothDampTakesTheSamePathAtAnyFrameRateAndTheShortWayRound) {
    const auto afterHalfASecond = [](int frames) {
        float angle = 350;
        float velocity = 0;
        for (int i = 0; i < frames; ++i) angle = SmoothDampAngle(angle, 20, velocity, 0.3f, 0.5f / frames);
        return angle;
    };
    EXPECT_NEAR(afterHalfASecond(15), afterHalfASecond(72), 0.01f);
    // The short way from 350 to 20 leads up through 360, so the angle runs on towards 380 without
    // wrapping.
    EXPECT_NEAR(afterHalfASecond(15), 375, 1);
}

TEST(Math, CurvesPassThroughTheirKeysAndStayFlatBeyond) {
    const Curve torque = Curve::Linear({{0, 10}, {2, 30}, {6, 10}});
    // At 0.5 a quarter of the rise from 10 to 30 is done, which gives 15; at 5 three quarters of
    // the fall back to 10 are done, which gives 15 again.
    const std::pair<float, float> cases[] = {{-1, 10}, {0.5f, 15}, {2, 30}, {5, 15}, {9, 10}};
    for (const auto& [time, value] : cases) EXPECT_NEAR(torque.Evaluate(time), value, 1e-4f) << time;
    EXPECT_NEAR(Curve::EaseInOut().Evaluate(0.25f), SmoothStep(0.25f), 1e-6f);
}

TEST(Strings, MalformedUtf8IsReplacedByteByByte) {
    EXPECT_EQ(RepairUtf8("aéබ🚌"), "aéබ🚌");
    EXPECT_EQ(DecodeUtf8("\xE0\xB6"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF!"), U"\uFFFD\uFFFD!");
    // These three bytes would encode a surrogate, which UTF-8 forbids, so each byte gets its own
    // replacement.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(Strings, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-3"), -3);
    for (const char* bad : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(WithThousands(-123456), "-123,456");
    EXPECT_EQ(WithThousands(1000), "1,000");
}

}  // namespace
}  // namespace busline
