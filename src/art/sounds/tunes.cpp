/*
 * Turns tables of bars into two looping tunes. Tune walks the bars with one running time, adding a
 * Backing made from the bar's chord and then the melody note by note. The number of bars and the
 * quaver give the loop's length, so a table can grow without other changes.
 */
#include <array>
#include <span>

#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"

namespace busline::art::sounds {
namespace {

/// The island's dance beat: six quavers to the bar, heard as two and as three at once.
constexpr int kQuavers = 6;
// Takes MIDI note 0 out of use for melodies.
constexpr int kRest = 0;

struct Chord {
    int bass;
    std::array<int, 3> notes;
};

constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kF{41, {60, 65, 69}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAMinor{45, {60, 64, 69}};

struct Bar {
    Chord chord;
    std::array<int, kQuavers> melody;
};

// clang-format off
constexpr Bar kMenuBars[] = {
    {kC,      {76, kRest, 79, 79, kRest, 76}},      {kC, {72, 74, 76, 79, kRest, kRest}},
    {kF,      {77, kRest, 81, 81, kRest, 77}},      {kC, {79, 77, 76, 72, kRest, kRest}},
    {kG,      {74, kRest, 77, 77, kRest, 74}},      {kG, {71, 72, 74, 79, kRest, 77}},
    {kC,      {76, kRest, 72, 74, kRest, 76}},      {kG, {74, kRest, kRest, kRest, 67, 71}},
    {kAMinor, {72, kRest, 76, 81, kRest, 79}},      {kF, {81, 79, 77, 84, kRest, 81}},
    {kC,      {79, kRest, 76, 84, kRest, 79}},      {kAMinor, {81, 79, 76, 72, kRest, kRest}},
    {kF,      {77, 76, 77, 81, kRest, 77}},         {kG, {74, 76, 77, 79, kRest, 71}},
    {kC,      {72, kRest, 76, 72, kRest, kRest}},   {kG, {kRest, kRest, kRest, 67, 71, 74}},
};

constexpr Bar kRewardBars[] = {
    {kC, {72, 76, 79, 84, kRest, 79}}, {kF, {81, kRest, 84, 81, 77, kRest}},
    {kG, {79, 83, 86, 83, kRest, 79}}, {kC, {84, kRest, 79, 76, 79, kRest}},
};
// clang-format on

Sound Backing(const Chord& chord, float quaver) {
    constexpr int kFifth = 7;
    // Made once and added twice; the 12 ms between its notes make it a strum and not a block
    // chord.
    const Sound strum = Run(Marimba, {chord.notes.begin(), chord.notes.end()}, 0.012f, 2 * quaver);
    Sound bar;
    bar.Add(Bass(chord.bass, 2.6f * quaver), 0, 0.7f);
    // This second bass note falls halfway through the bar and marks the two; the strums on quavers
    // 2 and 4 mark the three.
    bar.Add(Bass(chord.bass + kFifth, 2.2f * quaver), 3 * quaver, 0.55f);
    bar.Add(Thud(75, 0.18f), 0, 0.45f);
    for (const float beat : {2.0f, 4.0f}) {
        bar.Add(strum, beat * quaver, 0.2f);
        bar.Add(Thud(beat == 2 ? 220 : 175, 0.08f), beat * quaver, 0.18f);
    }
    for (int beat = 0; beat < kQuavers; ++beat) {
        // The quaver is also the seed, so the ticks within a bar differ and come back alike in the
        // next.
        bar.Add(Tick(6500, beat), static_cast<float>(beat) * quaver, beat % 3 == 0 ? 0.3f : 0.16f);
    }
    return bar;
}

ClipPtr Tune(const char* name, std::span<const Bar> bars, Instrument lead, float quaver) {
    // 16 menu bars of six quavers at 0.2 s make 19.2 s. The recipe copies the span and not the
    // bars, so the table must live until the clip is made.
    return Looped(name, static_cast<float>(bars.size()) * kQuavers * quaver, 0.55f, [=] {
        Sound tune;
        float at = 0;
        for (const Bar& bar : bars) {
            tune.Add(Backing(bar.chord, quaver), at);
            for (const int note : bar.melody) {
                if (note != kRest) tune.Add(lead(note, 0.7f), at, 0.6f);
                // Moves on for a rest too, or the next bar would start early.
                at += quaver;
            }
        }
        return std::move(tune).InRoom(0.18f);
    });
}

}  // namespace

ClipPtr MenuTuneLoop() { return Tune("Menu tune", kMenuBars, Marimba, 0.2f); }
ClipPtr RewardTuneLoop() { return Tune("Reward tune", kRewardBars, Bell, 0.17f); }

}  // namespace busline::art::sounds
