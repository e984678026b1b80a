/*
 * Checks that the target frame rate drops once patience runs out, and returns to its earlier value
 * on input or when the menu object is destroyed.
 */
#include "game/menus/idle_frame_rate.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(IdleFrameRate, GivesTheFullRateBackOnInputAndWhenTheMenuIsLeft) {
    TestEngine engine;
    int& rate = Device::Get().targetFrameRate;
    // Set before the component is added, so a later 50 must be the rate it found.
    rate = 50;
    IdleFrameRate& idle = CreateObject("Menu").Add<IdleFrameRate>();
    engine.Run(idle.patience + 1);
    EXPECT_EQ(rate, idle.frameRate);

    Input::Push(input::PointerMove{{10, 10}});
    engine.Run(idle.patience - 1);
    EXPECT_EQ(rate, 50);

    engine.Run(2);
    EXPECT_EQ(rate, idle.frameRate);
    Destroy(&idle.Owner());
    engine.Step();
    EXPECT_EQ(rate, 50);
}

}  // namespace
}  // namespace busline
