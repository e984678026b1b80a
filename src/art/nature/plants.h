#pragma once

#include "art/scenery/prop.h"
#include "engine/core/random.h"

/// Each call gives another specimen. Trees have a near and a far form, a contact shadow and a solid trunk.
namespace busline::art {

inline constexpr Color kLeafGreen = Hex(0x5FA83A);

Prop CoconutPalm(Rng& rng);
/// A broad crown, green or in bloom.
Prop ShadeTree(Rng& rng, Color crown = kLeafGreen);
/// A patch of forest seen from afar: crowns down to the ground, some fifteen metres across. It is not solid.
Prop Thicket(Rng& rng, Color leaves = kLeafGreen);
/// The trees of the high country: a dark spire, and a tall pale stem with a thin crown.
Prop Cypress(Rng& rng, Color needles);
Prop GumTree(Rng& rng, Color crown);
Prop BananaPlant(Rng& rng);
/// About a metre high, and not solid.
Prop Bush(Rng& rng, Color leaves = kLeafGreen);
Prop GrassTuft(Rng& rng);
/// About two metres across.
Prop Boulder(Rng& rng);

}  // namespace busline::art
