/*
 * Pushes raw events into Input, steps the engine and checks what touches, keys and tilt look like
 * in each frame. Events wait until a step takes them in, so several can fall between two frames
 * without being lost. The last test checks instead which addresses the device agrees to open.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(Input, TapsQuickerThanAFrameAreAllSeen) {
    TestEngine engine;
    // Both taps are pushed before the first frame; their x of 10 and 50 tells them apart in what
    // is seen.
    for (const Vec2 place : {Vec2{10, 10}, Vec2{50, 50}}) {
        Input::Push(input::PointerDown{place});
        Input::Push(input::PointerUp{place});
    }
    std::vector<std::pair<Touch::Phase, float>> seen;
    for (int frame = 0; frame < 6; ++frame) {
        engine.Step();
        for (const Touch& touch : Input::Touches()) seen.emplace_back(touch.phase, touch.position.x);
    }
    using enum Touch::Phase;
    EXPECT_EQ(seen, (decltype(seen){{Began, 10}, {Ended, 10}, {Began, 50}, {Ended, 50}}));
}

TEST(Input, RepeatsOfAHeldKeyDoNotDelayItsRelease) {
    TestEngine engine;
    Input::Push(input::KeyDown{Key::W});
    engine.Step();
    // The five repeats and the release reach the same step, which must get through to the release
    // rather than spend a frame on each repeat.
    for (int repeat = 0; repeat < 5; ++repeat) Input::Push(input::KeyDown{Key::W, true});
    Input::Push(input::KeyUp{Key::W});
    engine.Step();
    EXPECT_FALSE(Input::IsHeld(Key::W));
}

TEST(Input, TheShortestKeyPressIsHeldForAFrame) {
    TestEngine engine;
    Input::Push(input::KeyDown{Key::H});
    Input::Push(input::KeyUp{Key::H});
    engine.Step();
    // The release was pushed before this frame too, but is put off to the next, so that code
    // asking once a frame sees the key held.
    EXPECT_TRUE(Input::IsHeld(Key::H) && Input::WasPressed(Key::H));
    engine.Step();
    EXPECT_FALSE(Input::IsHeld(Key::H));
    EXPECT_TRUE(Input::WasReleased(Key::H));
}

TEST(Input, TheMouseIsNoFingerBesideRealOnesAndLosingFocusLetsGo) {
    TestEngine engine;
    Input::Push(input::PointerDown{{1, 1}, 4});
    Input::Push(input::PointerDown{{2, 2}, 5});
    // Carries no finger number, unlike the two before it, and so is left out of the touches while
    // fingers are down.
    Input::Push(input::PointerDown{{3, 3}});
    Input::Push(input::KeyDown{Key::D});
    engine.Run(0.5f);
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_GT(Input::Tilt().x, 0.5f);

    // No release is pushed for the fingers or the key; losing focus alone has to end them.
    Input::Push(input::FocusLost{});
    engine.Run(0.5f);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::Tilt().x, 0);
}

TEST(Device, OpensOnlyWebAddresses) {
    TestEngine engine;
    for (const char* url : {"file:///etc/passwd", "javascript:x()", "--help", "", "http://a.example/\nb"}) {
        const Operation<> opened = Device::Get().OpenUrl(url);
        // Refused at once, without a step: the operation is already done when it is returned.
        EXPECT_TRUE(opened.IsDone() && !opened.Succeeded()) << url;
    }
    // The scheme is matched whatever its case, and this address is the only one recorded as
    // opened.
    EXPECT_TRUE(Device::Get().OpenUrl("HTTPS://a.example/b").Succeeded());
    EXPECT_EQ(Device::Get().OpenedUrls().size(), 1u);
}

}  // namespace
}  // namespace busline
