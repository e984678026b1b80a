/*
 * Checks the short effects of the interface: typed text, counting numbers, pooled sounds, falling
 * coins and confetti, and a pulsing chest. They run as routines over simulated time, so a test
 * starts one, runs the engine and looks at the labels, the visible objects or the log. Several
 * tests also interrupt an effect or take its target away, since it must then end or return to rest
 * by itself.
 */
#include <gmock/gmock.h>

#include "game/effects/chest_pulse_animation.h"
#include "game/effects/rain/coin_rain_effect.h"
#include "game/effects/rain/level_up_particle_rain.h"
#include "game/effects/text.h"
#include "support/test_engine.h"

namespace busline {
namespace {

using testing::ElementsAre;

// Counts active descendants at any depth; the subtree includes the parent itself, hence the one
// less.
size_t ShownChildren(const Component& parent) { return parent.Owner().Subtree(Inactive::Skip).size() - 1; }

TEST(Typewriter, TypesWholeLettersAndWholeTagsAndStopsAtAnOpenTag) {
    TestEngine engine;
    auto& label = engine.Spawn<Label>();
    std::vector<std::string> steps;
    // Both letters in the tag take three bytes in UTF-8, and a step must not cut one apart. A tag
    // comes with the letter after it and has no step of its own; the unclosed one at the end is
    // never shown.
    label.Start(Play(fx::Typewriter{}, label, "a<b>බස</b><never", [&] { steps.push_back(label.text); }));
    engine.Run(1);
    EXPECT_THAT(steps, ElementsAre("a", "a<b>බ", "a<b>බස"));
    EXPECT_EQ(label.text, "a<b>බස</b>");
}

TEST(CountUp, EndsOnItsTargetAndTicksOnlyOnItsStrides) {
    const struct {
        fx::CountUp count;
        int from, to;
        std::vector<int> ticks;
    } cases[] = {{{10, 8}, 0, 150, {18, 36, 54, 72, 90, 108, 126, 144}},
                 {{1, 8}, 10, 13, {11, 12, 13}},
                 {{1, 0}, 3, 0, {2, 1, 0}},
                 {{0, 0}, 0, INT_MAX, {INT_MAX}}};
    for (const auto& each : cases) {
        TestEngine engine;
        // Game time stands still, so the count has to run on unscaled time.
        Time::SetScale(0);
        auto& label = engine.Spawn<Label>();
        std::vector<int> ticks;
        const auto wording = [](int value) { return std::to_string(value); };
        // The tick reads the label, so the text must be written before the callback is called.
        label.Start(Play(each.count, label, each.from, each.to, wording, [&] { ticks.push_back(stoi(label.text)); }));
        engine.Run(11);
        EXPECT_EQ(ticks, each.ticks);
        EXPECT_EQ(label.text, wording(each.to));
    }
}

TEST(Effects, EndQuietlyWhenTheirTargetIsDestroyed) {
    TestEngine engine;
    auto& host = engine.Spawn<Component>();
    auto& label = engine.Spawn<Label>();
    // The routines belong to the host, which survives, so destroying the label does not stop them
    // by itself. They are also long enough to be still running then: 19 letters at 0.1 s take 1.9
    // s.
    const RoutineHandle effects[] = {
        host.Start(Play(fx::Typewriter{.charDelay = 0.1f}, label, "a long line of text")),
        host.Start(Play(fx::FlyIn{.duration = 5}, label.Owner(), {100, 0})),
        host.Start(Play(fx::Shake{5, 10}, label.Transform(), {0, 0})),
        host.Start(Play(fx::Fireworks{}, host, label.Owner(), std::vector<fx::Burst>(9), 0))};
    engine.Run(0.2f);
    Destroy(&label.Owner());
    engine.Run(0.3f);
    for (const RoutineHandle& effect : effects) EXPECT_FALSE(effect.IsRunning());
}

TEST(VoicePool, ANewSoundCutsTheOldest) {
    TestEngine engine;
    auto& model = engine.Spawn<AudioSource>();
    fx::VoicePool pool;
    pool.Build(model, 2);
    const auto clip = [](size_t seconds) {
        return std::make_shared<AudioClip>(AudioClip{"", 10, std::vector<int16_t>(10 * seconds)});
    };
    // With two voices the third sound has to cut one. If it cut a short one, the sound of nine
    // seconds would still be playing after the two-second run.
    for (const size_t seconds : {9, 1, 1}) pool.Play({}, clip(seconds));
    const auto playing = [&] { return std::ranges::count_if(FindAll<AudioSource>(), &AudioSource::IsPlaying); };
    EXPECT_EQ(playing(), 2);
    engine.Run(2);
    EXPECT_EQ(playing(), 0);
}

TEST(CoinRain, ReusesLandedCoinsGrowsWhenShortAndStopsAtOnce) {
    TestEngine engine;
    auto& rain = engine.Spawn<CoinRainEffect>([](CoinRainEffect& effect) {
        effect.coinPrefab = [](SceneObject& root) { RectOf(root); };
        effect.numberOfCoins = 5;
        effect.rainDuration = 0.5f;
        effect.poolSize = 3;
    });
    rain.StartCoinRain();
    // A second start during a rain must not add a second stream of coins.
    rain.StartCoinRain();
    EXPECT_EQ(ShownChildren(rain), 1);
    engine.Run(1);
    EXPECT_EQ(ShownChildren(rain), 5);
    engine.Run(5);
    EXPECT_EQ(ShownChildren(rain), 0);

    rain.StartCoinRain();
    engine.Run(0.3f);
    // The first rain grew the pool from 3 to 5, which made both entries; the second rain reuses
    // those coins.
    EXPECT_EQ(engine.log.Count("[CoinRainEffect] Pool expanded"), 2);
    rain.StopCoinRain();
    EXPECT_EQ(ShownChildren(rain), 0);
    engine.Run(1);
    EXPECT_EQ(ShownChildren(rain), 0);
    // The rain that was stopped does not report completion, so the one entry is from the first.
    EXPECT_EQ(engine.log.Count("Rain complete!"), 1);
}

TEST(Rains, WithoutPicturesCoinsStayAwayAndConfettiIsColouredDiscs) {
    TestEngine engine;
    auto& coins = engine.Spawn<CoinRainEffect>();
    auto& confetti = engine.Spawn<LevelUpParticleRain>();
    coins.StartCoinRain();
    confetti.StartParticleRain();
    engine.Run(3.5f);
    EXPECT_EQ(engine.log.Problems().size(), 2);
    EXPECT_EQ(engine.log.Count("Rain complete!"), 2);
    EXPECT_EQ(ShownChildren(coins), 0);
    // This stops the test if there is no confetti, as the next line needs a child with an Image.
    ASSERT_EQ(ShownChildren(confetti), 50);
    EXPECT_THAT(confetti.particleColors, testing::Contains(confetti.Owner().GetInChildren<Image>()->color));
}

TEST(ChestPulse, BreathesOnAfterEachInterruptionAndRestsWhenDisabled) {
    const std::function<void(ChestPulseAnimation&)> interruptions[] = {
        [](auto& pulse) { pulse.PlayPopAnimation(2, 0.5f); }, [](auto& pulse) { pulse.PlayBounceAnimation(40, 0.5f); },
        [](auto& pulse) { pulse.PlayShakeAnimation(40, 0.5f); }};
    for (const auto& interrupt : interruptions) {
        TestEngine engine;
        SceneObject& chest = CreateObject("Chest");
        RectOf(chest).SetAnchoredPosition({10, 20});
        chest.SetLocalScale(2);
        auto& pulse = chest.Add<ChestPulseAnimation>();
        engine.Run(0.75f);
        EXPECT_NEAR(chest.LocalScale().x, 2.1f, 0.01f);
        interrupt(pulse);
        // The breath peaks at 0.75 s and reaches its lowest point 1.5 s of breathing later. The
        // half second of the interruption does not count, so the breath goes on from where it was
        // held.
        engine.Run(0.5f + 1.5f);
        EXPECT_NEAR(chest.LocalScale().x, 1.9f, 0.01f);
        EXPECT_EQ(RectOf(chest).AnchoredPosition(), Vec2(10, 20));
        pulse.SetEnabled(false);
        engine.Run(0.3f);
        // The scale returns to exactly the 2 that the chest had before it began to pulse.
        EXPECT_EQ(chest.LocalScale().x, 2);
    }
}

}  // namespace
}  // namespace busline
