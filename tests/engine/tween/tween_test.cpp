/*
 * Runs tweens on a test engine and checks their values, their completions and when they stop. Most
 * tests launch one or more on the shared object, advance the engine by some seconds, then read the
 * last value and the number of completions. Pauses, destroyed objects, callbacks that change other
 * tweens, exceptions and a restart of the engine all come in between launch and end.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace busline {
namespace {

struct Tweens : testing::Test {
    TestEngine engine;
    Ref<SceneObject> object = CreateObject("Star");
    float value = -1;
    int completions = 0;

    // Runs linearly from 0 to 10, so at a duration of 1 the value is ten times the seconds gone.
    // The initial -1 of the value shows that no update has come yet.
    Tween Count(float duration) {
        return Tween::Value(object, 0, 10, duration, [this](float v) { value = v; }).Then([this] { ++completions; });
    }
};

TEST(Eased, EveryCurveJoinsItsEndsWithoutAJump) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        float last = 0;
        // The last samples lie just past 1, so a curve must also hold its end there. Starting from
        // a last value of 0 makes the first sample check the beginning.
        for (float t = 0; t < 1.01f; t += 0.001f) {
            const float eased = Eased(static_cast<Ease>(ease), t);
            ASSERT_NEAR(eased, last, 0.025f) << ease << " at " << t;
            last = eased;
        }
        EXPECT_EQ(last, 1);
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    // 4 * 0.25 cubed is 0.0625.
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
}

TEST_F(Tweens, StartsFromTheValueAfterItsDelayAndLandsExactly) {
    Tween::Scale(object, 0.3f, 1).After(1);
    engine.Run(0.5f);
    // This falls within the delay, so the tween must start from 2.3 and not from the scale at
    // launch. Half a second after the delay it is halfway to 0.3, at 1.3.
    object->SetLocalScale(2.3f);
    engine.Run(1);
    EXPECT_NEAR(object->LocalScale().x, 1.3f, 0.05f);
    engine.Run(0.6f);
    EXPECT_EQ(object->LocalScale().x, 0.3f);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(Tweens, PingPongEndsWhereItBeganAndCompletesOnce) {
    // The 2 counts round trips, so there are four legs of 1 s. At 3.25 s the last leg is a quarter
    // down from 10, at 7.5, and it ends at 0 after 4 s.
    Count(1).PingPong(2);
    engine.Run(3.25f);
    EXPECT_NEAR(value, 7.5f, 0.2f);
    engine.Run(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OnlyRealTimeRunsThroughAPause) {
    Time::SetScale(0);
    const Tween inGameTime = Count(1);
    const Tween held = Count(1).InRealTime();
    held.Pause();
    Count(1).InRealTime();
    engine.Run(2);
    // Of the three, one waits for game time, which stands still, and one is held.
    EXPECT_EQ(completions, 1);
    held.Resume();
    engine.Run(2);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(inGameTime.IsRunning());
}

TEST_F(Tweens, EndsSilentlyWithItsObjectEvenFromItsOwnCallback) {
    const Tween bystander = Count(1);
    Tween::Value(object, 0, 1, 1, [this](float) { Destroy(object); });
    engine.Run(2);
    EXPECT_FALSE(bystander.IsRunning());
    // The object goes at the first update, so the bystander gets no further than its earliest
    // moments.
    EXPECT_LT(value, 1);
    EXPECT_EQ(completions, 0);
    // A tween launched on an object already destroyed must not start.
    EXPECT_FALSE(Count(1).IsRunning());
}

TEST_F(Tweens, CallbacksMayCancelAndLaunchOthers) {
    Tween::Value(object, 0, 1, 0, [this](float) {
        Tween::CancelAll(object);
        for (int i = 0; i < 100; ++i) Count(0.1f);
    }).Then([] { ADD_FAILURE() << "it cancelled itself"; });
    // Launched before the engine runs, so CancelAll ends this one too: 100 completions and not
    // 101.
    Count(0);
    engine.Run(1);
    EXPECT_EQ(completions, 100);
}

TEST_F(Tweens, AnExceptionEndsOnlyItsOwnTween) {
    Tween::Value(object, 0, 1, 1, [](float) { throw std::runtime_error("broken"); });
    Count(1);
    engine.Run(2);
    EXPECT_EQ(engine.log.Count("broken"), 1);
    EXPECT_EQ(completions, 1);
    engine.log.Clear();
}

TEST_F(Tweens, DoesNotOutliveTheEngine) {
    const Tween endless = Count(1).Repeat();
    engine.Restart();
    EXPECT_FALSE(endless.IsRunning());
    // The handle has outlived its tween, and cancelling it must still do no harm.
    endless.Cancel();
}

}  // namespace
}  // namespace busline
