/*
 * Defines the voices from which the sound recipes are put together. Those that take a MIDI note
 * and a length have the same signature, so that Run can play them through an Instrument pointer;
 * the others take a frequency instead.
 */
#include "art/sounds/instruments.h"

#include <cmath>

namespace busline::art::sounds {

Sound Bell(int note, float seconds) {
    // The shorter the bell, the faster its decay, so that it dies away as fully as a long one: the
    // rate is 9 for 0.5 s and 45 for 0.1 s.
    const float decay = 4.5f / seconds;
    return Sound::Tone(seconds, NoteFrequency(note),
                       {{1, 1, decay}, {2, 0.35f, 1.6f * decay}, {3.01f, 0.16f, 3 * decay}, {4.2f, 0.08f, 5 * decay}})
        .Faded(0.002f, seconds / 4);
}

Sound Marimba(int note, float seconds) {
    const float decay = 4 / seconds;
    return Sound::Tone(seconds, NoteFrequency(note),
                       {{1, 1, decay}, {2, 0.12f, 2 * decay}, {3.98f, 0.3f, 28}, {9.1f, 0.05f, 70}})
        .Faded(0.003f, seconds / 4);
}

Sound Brass(int note, float seconds) {
    const float pitch = NoteFrequency(note);
    const auto lipped = [pitch](float t) {
        // Starts 3% flat and has come up after about a tenth of a second. The vibrato takes half a
        // second to reach its full 0.5%, so short notes hardly waver.
        return pitch * (1 - 0.03f * std::exp(-45 * t) + 0.005f * std::min(2 * t, 1.0f) * Wave(5.5f * t));
    };
    return Sound::Glide(seconds, lipped, {1, 0.7f, 0.5f, 0.32f, 0.2f, 0.11f, 0.06f, 0.03f})
        .Faded(0.025f, seconds * 0.45f);
}

Sound Bass(int note, float seconds) {
    return Sound::Tone(seconds, NoteFrequency(note), {{1, 1, 2.5f}, {2, 0.55f, 4}, {3, 0.22f, 7}, {4, 0.08f, 12}})
        .Faded(0.008f, 0.06f);
}

Sound Reed(float frequency, float seconds) {
    // Has no decay or fade of its own, which lets a held chord loop; callers that end a note fade
    // it themselves.
    return Sound::Tone(seconds, frequency,
                       {{1, 0.8f},
                        {2, -1},
                        {3, 0.85f},
                        {4, 0.6f},
                        {5, -0.5f},
                        {6, 0.33f},
                        {7, -0.2f},
                        {8, -0.12f},
                        {9, 0.07f},
                        {10, 0.04f}});
}

Sound Thud(float frequency, float seconds) {
    // Starts at 2.3 times the frequency and is within 4% of it after 0.1 s.
    const auto dropping = [frequency](float t) { return frequency * (1 + 1.3f * std::exp(-35 * t)); };
    return Sound::Glide(seconds, dropping, {1, 0.3f, 0.1f}).Struck(5 / seconds);
}

Sound Hiss(float seconds, float center) {
    const auto sagging = [=](float t) { return center * (1.15f - 0.35f * t / seconds); };
    return Sound::Noise(seconds).SweptBand(sagging, 1.1f).LowPass(2 * center).Struck(3.5f / seconds).Faded(0.015f, 0);
}

Sound Tick(float center, uint64_t seed) { return Sound::Noise(0.025f, seed).Struck(190).BandPass(center, 2); }

Sound Run(Instrument instrument, const std::vector<int>& notes, float gap, float seconds) {
    Sound run;
    float at = 0;
    for (const int note : notes) {
        run.Add(instrument(note, seconds), at);
        at += gap;
    }
    return run;
}

}  // namespace busline::art::sounds
