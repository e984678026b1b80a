/*
 * Turns one table of horns into short taps and looping holds, and builds the horns of cars and
 * trains from the same reeds. Blow plays a Horn as a chord or as a tune, according to its
 * noteSeconds. TapHorns and HoldHorns both go through EachHorn, which walks the table in order, so
 * an index means the same horn in either list.
 */
#include "art/sounds/instruments.h"
#include "art/sounds/sounds.h"

namespace busline::art::sounds {
namespace {

constexpr float kHornPeak = 0.6f;

/// A set of trumpets that blow together, or one after another as a tune.
struct Horn {
    const char* name;
    std::vector<float> frequencies;  ///< Whole numbers, so that a second of them loops.
    float noteSeconds = 0;           ///< 0 sounds them all at once.
    float tapSeconds = 0.32f;
};

const std::vector<Horn>& Horns() {
    static const std::vector<Horn> horns{
        {"Classic", {349, 440}},
        {"Air", {185, 233, 277}, 0, 0.45f},
        {"Melody", {523, 659, 784, 659, 880, 784, 659, 587, 523, 659, 587, 392}, 0.13f, 0.78f},
        {"Two-tone", {494, 392}, 0.2f, 0.4f},
    };
    return horns;
}

Sound Together(const std::vector<float>& frequencies, float seconds) {
    Sound chord;
    for (const float frequency : frequencies) chord.Add(Reed(frequency, seconds));
    return chord;
}

Sound Blow(const Horn& horn, float seconds) {
    if (horn.noteSeconds == 0) return Together(horn.frequencies, seconds);
    constexpr float kSlur = 0.015f;
    Sound tune;
    float at = 0;
    for (const float frequency : horn.frequencies) {
        // The melody's tap lasts 0.78 s, which is six notes of 0.13 s. The margin turns the
        // seventh away even if rounding puts its start just under 0.78.
        if (at > seconds - kSlur) break;
        // A note outlasts its turn by kSlur, so its fade-out overlaps the fade-in of the next.
        tune.Add(Reed(frequency, horn.noteSeconds + kSlur).Faded(kSlur, kSlur), at);
        at += horn.noteSeconds;
    }
    return std::move(tune).LowPass(3600);
}

template <class Make>
std::vector<ClipPtr> EachHorn(const std::string& kind, Make make) {
    std::vector<ClipPtr> clips;
    // The kind belongs in the key: a horn's tap and hold have the same name and would otherwise
    // share one clip.
    for (const Horn& horn : Horns()) clips.push_back(Cached(kind + horn.name, [&] { return make(horn); }));
    return clips;
}

}  // namespace

std::vector<ClipPtr> TapHorns() {
    return EachHorn("Tap horn ", [](const Horn& horn) {
        return Blow(horn, horn.tapSeconds).Faded(0.015f, 0.06f).Clip(horn.name, kHornPeak);
    });
}

std::vector<ClipPtr> HoldHorns() {
    return EachHorn("Hold horn ", [](const Horn& horn) {
        // The melody loops after 12 * 0.13 = 1.56 s, a chord after 1 s.
        const float seconds = horn.noteSeconds > 0 ? horn.noteSeconds * static_cast<float>(horn.frequencies.size()) : 1;
        return Blow(horn, seconds).Loop(horn.name, seconds, kHornPeak);
    });
}

ClipPtr CarHorn() {
    return Once("Car horn", 0.5f, [] {
        const auto toot = [](float seconds) { return Together({415, 512}, seconds).Faded(0.008f, 0.03f); };
        return toot(0.13f).With(toot(0.28f), 0.2f);
    });
}

ClipPtr TrainHorn() {
    return Once("Train horn", 0.8f, [] {
        const auto blast = [](float seconds) { return Together({233, 277, 349, 415}, seconds).Faded(0.07f, 0.2f); };
        return blast(0.6f).With(blast(1.5f), 0.7f).LowPass(2400).InRoom(0.5f);
    });
}

}  // namespace busline::art::sounds
