/*
 * Runs the game's loops and one-shot sounds through checks of loudness, memory and, for loops, the
 * join between end and start. Two functions list the clips, and the tests see only what is on
 * those lists, so a new sound has to be added to one of them to be covered.
 */
#include "art/sounds/sounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace busline::art::sounds {
namespace {

std::vector<ClipPtr> Loops() {
    std::vector<ClipPtr> loops = HoldHorns();
    loops.insert(loops.end(), {EngineIdleLoop(), EngineLowLoop(), EngineHighLoop(), SkidLoop(), ReverseBeeperLoop(),
                               WiperMotorLoop(), FuelPumpLoop(), LightRainLoop(), MediumRainLoop(), HeavyRainLoop(),
                               WindLoop(), TrainLoop(), MenuTuneLoop(), RewardTuneLoop()});
    return loops;
}

std::vector<ClipPtr> Shots() {
    std::vector<ClipPtr> shots = TapHorns();
    shots.insert(shots.end(), {Starter(),   EngineStop(), GearShift(),    AirBrake(),     Crash(),     DoorOpen(),
                               DoorClose(), WiperTick(),  TrainHorn(),    CarHorn(),      Click(),     Error(),
                               Typing(),    Whoosh(),     Impact(),       Coin(),         ChestFull(), Star(),
                               Sparkle(),   Pop(),        ProgressFill(), StepComplete(), Fanfare(),   LevelUp()});
    return shots;
}

/// How sharply the wave bends at a sample, with the clip joined end to end.
float Kink(const AudioClip& clip, size_t at) {
    const size_t length = clip.samples.size();
    // The second difference: 0 on a straight slope, 0.2 for the samples 0.1, 0.2, 0.1. Adding
    // length before taking 1 away keeps the unsigned index from wrapping below zero at the first
    // sample.
    return std::abs(clip.At((at + length - 1) % length) - 2 * clip.At(at) + clip.At((at + 1) % length));
}

TEST(Sounds, AllAreAudibleAndNoneClips) {
    for (const auto& clips : {Loops(), Shots()}) {
        for (const ClipPtr& clip : clips) {
            double energy = 0;
            for (size_t i = 0; i < clip->samples.size(); ++i) {
                const float sample = clip->At(i);
                ASSERT_LT(std::abs(sample), 0.95f) << clip->name;
                energy += sample * sample;
            }
            // The root mean square, which a sine with a peak of 0.03 just passes at 0.021. An
            // empty clip gives 0 / 0, which is not a number and fails as well.
            EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples.size())), 0.02) << clip->name;
        }
    }
}

TEST(Sounds, EachHoldsNoMoreMemoryThanItsLength) {
    for (const auto& clips : {Loops(), Shots()}) {
        // A vector that grew by push_back often keeps spare room, which would stay allocated as
        // long as the clip lives.
        for (const ClipPtr& clip : clips) EXPECT_EQ(clip->samples.capacity(), clip->samples.size()) << clip->name;
    }
}

TEST(Sounds, ALoopIsNoRougherAtItsSeamThanNearby) {
    constexpr size_t kNearby = 1500;
    for (const ClipPtr& clip : Loops()) {
        const size_t length = clip->samples.size();
        float roughest = 0;
        // Starting at 2 leaves out the last sample, whose kink already spans the seam. Clips must
        // be longer than kNearby, because length - i is unsigned.
        for (size_t i = 2; i < kNearby; ++i) roughest = std::max({roughest, Kink(*clip, i), Kink(*clip, length - i)});
        EXPECT_LE(std::max(Kink(*clip, 0), Kink(*clip, length - 1)), roughest * 1.1f) << clip->name;
    }
}

}  // namespace
}  // namespace busline::art::sounds
