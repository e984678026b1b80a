/*
 * Makes the loops of rain, wind and a train. Rain scatters single drops over two beds of noise,
 * and its three strengths differ in their arguments alone. The wind is one noise whose band and
 * level follow the same gusts, and the train sets wheel knocks over a steady rumble.
 */
#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"
#include "engine/core/random.h"

namespace busline::art::sounds {
namespace {

constexpr float kRainSeconds = 4;

ClipPtr Rain(const char* name, int dropsPerSecond, float wash, float rumble, float peak) {
    return Looped(name, kRainSeconds, peak, [=] {
        Rng rng(dropsPerSecond);
        Sound rain;
        rain.Add(Sound::Noise(kRainSeconds, 2).BandPass(2600, 0.45f), 0, wash);
        rain.Add(Sound::Noise(kRainSeconds, 3).BandPass(260, 0.5f), 0, rumble);

        // These 24 drops are made once and used again and again: heavy rain places 320 * 4 = 1280
        // without synthesising as many.
        std::vector<Sound> drops(24);
        for (Sound& drop : drops) drop = Tick(rng.Range(1200, 5200), rng.Bits());
        for (int left = dropsPerSecond * static_cast<int>(kRainSeconds); left > 0; --left) {
            const Sound& drop = rng.Pick(drops);
            const float nearness = rng.Value();
            // Squaring makes more of the drops faint: a nearness of 0.5 gives a level of 0.25.
            rain.Add(drop, rng.Range(0, kRainSeconds), nearness * nearness);
        }
        return std::move(rain).LowPass(7000);
    });
}

}  // namespace

ClipPtr LightRainLoop() { return Rain("Light rain", 45, 0.1f, 0.05f, 0.3f); }
ClipPtr MediumRainLoop() { return Rain("Medium rain", 130, 0.28f, 0.35f, 0.4f); }
ClipPtr HeavyRainLoop() { return Rain("Heavy rain", 320, 0.55f, 1.3f, 0.5f); }

ClipPtr WindLoop() {
    constexpr float kSeconds = 8;
    return Looped("Wind", kSeconds, 0.4f, [] {
        // Completes one and three whole cycles in the 8 s, so that it ends where it began. The
        // weights add up to 1, which keeps the band within 210 to 550 Hz and the level within 0.4
        // to 1.
        const auto gust = [](float t) { return 0.6f * Wave(t / kSeconds) + 0.4f * Wave(3 * t / kSeconds + 0.3f); };
        return Sound::Noise(kSeconds)
            .SweptBand([=](float t) { return 380 + 170 * gust(t); }, 2.2f)
            .LowPass(1400)
            .Shaped([=](float t) { return 0.7f + 0.3f * gust(t); });
    });
}

ClipPtr TrainLoop() {
    constexpr float kCarriageSeconds = 1.2f;
    constexpr float kSeconds = 2 * kCarriageSeconds;
    return Looped("Train", kSeconds, 0.75f, [] {
        Sound train = Sound::Tone(kSeconds, 55, {{1, 0.12f}, {2, 0.1f}, {3, 0.05f}})
                          .With(Sound::Noise(kSeconds).BandPass(190, 0.6f), 0, 2.2f)
                          .With(Sound::Noise(kSeconds, 2).BandPass(1500, 1.5f), 0, 0.2f);
        uint64_t seed = 0;
        for (const float carriage : {0.0f, kCarriageSeconds}) {
            for (const float axle : {0.1f, 0.24f, 0.55f, 0.69f}) {
                // A new seed for each knock makes all eight differ, over both carriages.
                train.Add(Thud(105, 0.12f).With(Tick(950, ++seed), 0, 4), carriage + axle, 0.55f);
            }
        }
        return train;
    });
}

}  // namespace busline::art::sounds
