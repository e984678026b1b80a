/*
 * Builds the engine out of separate firings instead of one steady tone. Running steps through time
 * by the gap that the current revs give and adds a Firing at each step, at a level that goes round
 * the cylinders. The idle, low and high loops hold the revs steady, while Starter and EngineStop
 * pass contours that change them on the way.
 */
#include <array>

#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"
#include "engine/core/random.h"

namespace busline::art::sounds {
namespace {

/// No two cylinders fire alike, which gives a diesel its lope.
constexpr std::array kCylinders{1.0f, 0.78f, 0.92f, 0.7f, 0.96f, 0.82f};
/// A whole number of engine cycles at each of the loops' revs.
constexpr float kLoopSeconds = 2.4f;

/// Each cylinder fires once in two turns.
float FiringsPerSecond(float rpm) { return rpm / 60 * kCylinders.size() / 2; }

/// One bang in the exhaust with the rattle of its injector.
Sound Firing(float clatter, Rng& rng) {
    const Sound rattle = Sound::Noise(0.03f, rng.Bits()).Struck(130).BandPass(rng.Range(1300, 1900), 1.3f);
    const Sound breath = Sound::Noise(0.05f, rng.Bits()).Struck(60).BandPass(420, 0.8f);
    return Sound::Tone(0.11f, 72, {{1, 0.7f, 42}, {1.9f, 0.8f, 55}, {3.2f, 0.7f, 70}, {5.4f, 0.4f, 100}})
        .Faded(0.001f, 0.03f)
        .With(breath, 0, 1.8f)
        .With(rattle, 0.004f, clatter * rng.Range(0.7f, 1.1f));
}

/// Firings for as long as `seconds`, at revs and a strength that may change on the way.
Sound Running(float seconds, const Contour& rpm, const Contour& strength, float clatter) {
    // Firing takes this generator by reference, so that each bang draws on from the one before.
    Rng rng(7);
    Sound engine;
    size_t cylinder = 0;
    // At 700 rpm there are 35 firings a second, so 84 in a loop of 2.4 s, or 14 rounds of the six
    // cylinders. The 0.001 keeps rounding from letting in an 85th at the seam.
    for (float t = 0; t < seconds - 0.001f; t += 1 / FiringsPerSecond(rpm(t))) {
        const float level = kCylinders[cylinder++ % kCylinders.size()] * rng.Range(0.92f, 1.05f);
        engine.Add(Firing(clatter, rng), t, level * strength(t));
    }
    return std::move(engine).LowPass(3200).HighPass(30);
}

ClipPtr EngineLoop(const char* name, float rpm, float clatter, float turbo) {
    return Looped(name, kLoopSeconds, 0.75f, [=] {
        const Sound whistle = Sound::Noise(kLoopSeconds).BandPass(rpm * 1.3f, 22);
        return Running(
                   kLoopSeconds, [=](float) { return rpm; }, [](float) { return 1.0f; }, clatter)
            .With(whistle, 0, turbo);
    });
}

}  // namespace

ClipPtr EngineIdleLoop() { return EngineLoop("Engine idle", kEngineIdleRpm, 1.1f, 0); }
ClipPtr EngineLowLoop() { return EngineLoop("Engine low", kEngineLowRpm, 0.9f, 0.2f); }
ClipPtr EngineHighLoop() { return EngineLoop("Engine high", kEngineHighRpm, 0.75f, 0.45f); }

ClipPtr Starter() {
    return Once("Starter", 0.75f, [] {
        constexpr float kCranking = 0.85f;
        constexpr float kCatching = 0.9f;
        const auto labouring = [](float t) { return (120 + 50 * t) * (1 + 0.16f * Wave(8 * t)); };
        const Sound motor = Sound::Glide(kCranking, labouring, {0.5f, 0.6f, 0.5f, 0.3f, 0.35f, 0.2f, 0.22f, 0.1f})
                                .Shaped([](float t) { return 0.7f + 0.3f * Wave(8 * t); })
                                .Faded(0.05f, 0.15f);
        // 160 rpm gives 160 / 60 * 3 = 8 firings a second, the rate at which the motor's pitch and
        // level sway above, so that the two strain together. Change one and the other must follow.
        const Sound chugs = Running(kCranking, [](float) { return 160.0f; }, [](float) { return 0.6f; }, 0.4f);
        // Flares from 450 rpm to 1100 at 0.54 s and is back at 775 when the 0.9 s are over.
        const auto flaring = [](float t) { return 450 + 650 * std::sin(kPi * t / (1.2f * kCatching)); };
        const Sound caught = Running(kCatching, flaring, [](float t) { return 1 - SmoothStep(t / kCatching); }, 1.2f);
        // The caught engine comes in at 0.75 s, before the chugs have ended, so that no gap opens
        // between cranking and running.
        return Tick(1200).With(motor, 0.04f, 0.25f).With(chugs, 0.04f).With(caught, kCranking - 0.1f);
    });
}

ClipPtr EngineStop() {
    return Once("Engine stop", 0.55f, [] {
        // Here t serves directly as the fraction of the way, which holds because the run lasts
        // exactly 1 s: 395 rpm at 0.5 s.
        const auto dying = [](float t) { return Lerp(kEngineIdleRpm, 90, t); };
        return Running(1, dying, [](float t) { return 1 - 0.85f * t; }, 0.6f).With(Hiss(0.4f, 3000), 0.85f, 0.25f);
    });
}

ClipPtr GearShift() {
    return Once("Gear shift", 0.35f, [] { return Thud(85, 0.14f).With(Hiss(0.22f, 3200), 0.03f, 0.7f); });
}

}  // namespace busline::art::sounds
