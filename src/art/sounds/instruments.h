#pragma once

#include "art/tools/synth.h"
#include "engine/core/resources.h"

/// The voices that several of the game's sounds share. Notes are MIDI numbers.
namespace busline::art::sounds {

/// The clip that `recipe` gives, made once.
template <class Recipe>
ClipPtr Once(const char* name, float peak, Recipe recipe) {
    return Cached(name, [&] { return recipe().Clip(name, peak); });
}

template <class Recipe>
ClipPtr Looped(const char* name, float seconds, float peak, Recipe recipe) {
    return Cached(name, [&] { return recipe().Loop(name, seconds, peak); });
}

Sound Bell(int note, float seconds);
Sound Marimba(int note, float seconds);
Sound Brass(int note, float seconds);
Sound Bass(int note, float seconds);
/// The blare of an air horn's trumpet.
Sound Reed(float frequency, float seconds);
/// A blow on something heavy, whose pitch drops to `frequency`.
Sound Thud(float frequency, float seconds);
/// Air that escapes and dies away.
Sound Hiss(float seconds, float center);
/// A very short knock of noise.
Sound Tick(float center, uint64_t seed = 1);

using Instrument = Sound (*)(int note, float seconds);
/// The notes one after another, `gap` seconds apart; a gap of 0 makes a chord.
Sound Run(Instrument instrument, const std::vector<int>& notes, float gap, float seconds);

}  // namespace busline::art::sounds
