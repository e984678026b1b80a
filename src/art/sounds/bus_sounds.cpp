/*
 * Puts together the noises of a bus from tones, filtered noise and the shared voices. A function
 * hands its recipe to Once or Looped, which run it inside Cached, so the synthesis happens when
 * the clip is made and not where it is played. Within a recipe, With and Add lay parts over one
 * another at a start time and a level.
 */
#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"
#include "engine/core/random.h"

namespace busline::art::sounds {

ClipPtr AirBrake() {
    return Once("Air brake", 0.5f, [] { return Hiss(0.12f, 2600).With(Hiss(0.8f, 4200), 0.07f); });
}

ClipPtr SkidLoop() {
    constexpr float kSeconds = 2;
    return Looped("Skid", kSeconds, 0.55f, [] {
        const auto squeal = [](float center, uint64_t seed) {
            // Over the two seconds the argument of Wave runs from 0 to 13, a whole number, so that
            // the wobble meets itself at the seam.
            const auto wavering = [center](float t) { return center * (1 + 0.035f * Wave(6.5f * t)); };
            return Sound::Noise(kSeconds, seed).SweptBand(wavering, 45);
        };
        return squeal(780, 1).With(squeal(1190, 2), 0, 0.5f).With(Sound::Noise(kSeconds).BandPass(450, 0.8f), 0, 0.12f);
    });
}

ClipPtr Crash() {
    return Once("Crash", 0.9f, [] {
        const Sound panel = Sound::Tone(
            0.7f, 163, {{1, 1, 9}, {1.59f, -0.8f, 11}, {2.43f, 0.7f, 13}, {3.81f, -0.5f, 16}, {6.27f, 0.35f, 20}});
        Sound crash = Thud(48, 0.5f).With(Sound::Noise(0.5f).LowPass(1800).Struck(11), 0, 2).With(panel, 0.005f, 0.3f);
        Rng rng(3);
        // The level falls with time and stays above zero because the loop stops at 0.7: it is 0.97
        // at 0.06 s and still 0.07 at the end.
        for (float t = 0.06f; t < 0.7f; t += rng.Range(0.02f, 0.07f)) {
            crash.Add(Tick(rng.Range(900, 4200), rng.Bits()), t, 1.4f * (0.75f - t));
        }
        return crash;
    });
}

ClipPtr DoorOpen() {
    return Once("Door open", 0.55f,
                [] { return Tick(900).With(Hiss(0.7f, 3000), 0.02f).With(Thud(110, 0.15f), 0.62f, 0.3f); });
}

ClipPtr DoorClose() {
    return Once("Door close", 0.6f,
                [] { return Hiss(0.6f, 2400).With(Thud(80, 0.22f), 0.55f, 0.6f).With(Tick(1400), 0.58f); });
}

ClipPtr ReverseBeeperLoop() {
    // The tone fills 0.42 s of the 0.9 s loop; the other 0.48 s is the pause between beeps.
    return Looped("Reverse beeper", 0.9f, 0.25f,
                  [] { return Sound::Tone(0.42f, 1040, {{1, 1}, {2, 0.1f}, {3, 0.08f}}).Faded(0.012f, 0.04f); });
}

ClipPtr WiperMotorLoop() {
    return Looped("Wiper motor", 1, 0.12f, [] {
        return Sound::Tone(1, 95, {{1, 0.6f}, {2, 1}, {3, -0.4f}, {5, 0.2f}})
            .With(Sound::Noise(1).BandPass(1100, 1.2f), 0, 2.2f);
    });
}

ClipPtr WiperTick() {
    return Once("Wiper tick", 0.22f, [] { return Thud(130, 0.08f).With(Tick(800)); });
}

ClipPtr FuelPumpLoop() {
    constexpr float kSeconds = 2;
    return Looped("Fuel pump", kSeconds, 0.35f, [] {
        Sound pump = Sound::Tone(kSeconds, 100, {{1, 0.2f}, {2, 0.12f}}).With(Sound::Noise(kSeconds).BandPass(900, 1));
        Rng rng(5);
        for (float t = 0; t < kSeconds; t += rng.Range(0.03f, 0.12f)) {
            // Rises by about half over a bubble's 0.07 s: 1 + 7 * 0.07 = 1.49 times the pitch
            // drawn.
            const auto bubbling = [pitch = rng.Range(260, 620)](float age) { return pitch * (1 + 7 * age); };
            pump.Add(Sound::Glide(0.07f, bubbling).Struck(45), t, rng.Range(0.2f, 0.5f));
        }
        return pump;
    });
}

}  // namespace busline::art::sounds
