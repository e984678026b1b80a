/*
 * Makes the short sounds of menus and rewards, as notes and knocks that Run and With lay out in
 * time. Chink and Twinkle are plain Sounds without a clip, so that Twinkle can serve both Sparkle
 * and Fanfare. Where a recipe uses InRoom it comes last, so that the layers share one room.
 */
#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"
#include "engine/core/random.h"

namespace busline::art::sounds {
namespace {

Sound Chink() { return Bell(88, 0.09f).With(Bell(93, 0.35f), 0.055f); }
Sound Twinkle() { return Run(Bell, {96, 100, 103, 98, 105, 108}, 0.05f, 0.35f); }

}  // namespace

ClipPtr Click() {
    return Once("Click", 0.35f, [] { return Marimba(81, 0.07f).With(Tick(2600), 0, 0.8f); });
}

ClipPtr Error() {
    return Once("Error", 0.4f, [] { return Brass(55, 0.13f).With(Brass(51, 0.26f), 0.14f).LowPass(1100); });
}

ClipPtr Typing() {
    return Once("Typing", 0.25f, [] { return Tick(2400).With(Thud(240, 0.035f), 0, 0.15f); });
}

ClipPtr Whoosh() {
    return Once("Whoosh", 0.5f, [] {
        constexpr float kSeconds = 0.45f;
        // The band climbs from 350 Hz to 2050 at 0.28 s and ends near 1350.
        const auto passing = [](float t) { return 350 + 1700 * std::sin(kPi * t / (1.25f * kSeconds)); };
        // The two fades fill the whole 0.45 s; a longer kSeconds would open a level stretch
        // between them.
        return Sound::Noise(kSeconds).Faded(0.2f, 0.25f).SweptBand(passing, 1.8f).LowPass(4500);
    });
}

ClipPtr Impact() {
    return Once("Impact", 0.8f, [] {
        return Thud(62, 0.35f).With(Sound::Noise(0.15f).LowPass(1500).Struck(35), 0, 1.6f).InRoom(0.15f);
    });
}

ClipPtr Coin() { return Once("Coin", 0.45f, Chink); }

ClipPtr ChestFull() {
    return Once("Chest full", 0.7f, [] {
        Sound chest = Thud(90, 0.25f).With(Run(Bell, {72, 76, 79, 84}, 0.03f, 1), 0.1f, 0.4f);
        Rng rng(2);
        // Stopping at 0.5 keeps the level, 0.4 * (0.7 - t), above 0.08.
        for (float t = 0.02f; t < 0.5f; t += rng.Range(0.025f, 0.06f)) {
            chest.Add(Bell(rng.Int(93, 104), 0.14f), t, 0.4f * (0.7f - t));
        }
        return std::move(chest).InRoom(0.2f);
    });
}

ClipPtr Star() {
    return Once("Star", 0.6f, [] { return Run(Bell, {79, 84, 91}, 0.04f, 0.6f).InRoom(0.25f); });
}

ClipPtr Sparkle() {
    return Once("Sparkle", 0.35f, [] { return Twinkle().InRoom(0.35f); });
}

ClipPtr Pop() {
    return Once("Pop", 0.45f, [] {
        // Glides up from 380 Hz to 380 + 9000 * 0.08 = 1100 Hz.
        return Sound::Glide(0.08f, [](float t) { return 380 + 9000 * t; }).Struck(50).With(Tick(1800), 0, 0.6f);
    });
}

ClipPtr ProgressFill() {
    // Thirteen notes 0.07 s apart: the last starts at 0.84 s and ends at 1.04 s.
    return Once("Progress fill", 0.45f,
                [] { return Run(Marimba, {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88}, 0.07f, 0.2f); });
}

ClipPtr StepComplete() {
    return Once("Step complete", 0.55f, [] { return Run(Bell, {76, 79, 84}, 0.09f, 0.6f).InRoom(0.2f); });
}

ClipPtr Fanfare() {
    return Once("Fanfare", 0.7f, [] {
        // The start times follow from the lengths: three steps of 0.13 s lead to the chord at
        // 0.39, its 0.3 s to the one at 0.7, and two chords of 0.15 s to the last at 1.02.
        // Lengthening one part means moving those after it.
        return Run(Brass, {67, 72, 76}, 0.13f, 0.15f)
            .With(Run(Brass, {64, 72, 79}, 0, 0.3f), 0.39f, 0.6f)
            .With(Run(Brass, {65, 69, 77}, 0, 0.15f), 0.7f, 0.55f)
            .With(Run(Brass, {67, 74, 79}, 0, 0.15f), 0.85f, 0.55f)
            .With(Run(Brass, {48, 64, 67, 76, 84}, 0, 1.1f), 1.02f, 0.5f)
            .With(Thud(65, 0.5f), 1.02f, 1.5f)
            .With(Twinkle(), 1.1f, 0.4f)
            .InRoom(0.3f);
    });
}

ClipPtr LevelUp() {
    return Once("Level up", 0.7f, [] {
        // Seven steps of 0.06 s lead to 0.42 s, where the brass chord comes in.
        return Run(Bell, {62, 66, 69, 74, 78, 81, 86}, 0.06f, 0.45f)
            .With(Run(Brass, {50, 66, 69, 74, 81}, 0, 1), 0.42f, 0.3f)
            .With(Run(Bell, {90, 93, 98}, 0.09f, 0.8f), 0.5f, 0.6f)
            .InRoom(0.3f);
    });
}

}  // namespace busline::art::sounds
