#pragma once

#include "art/scenery/scenery.h"

namespace busline::art {

/// Parts of the texture of `Finish::Plants`. All are grey, to be tinted.
inline constexpr Rect kFoliagePatch{{0, 0.52f}, {2, 0.98f}};
inline constexpr Rect kBarkPatch{{0, 0.02f}, {0.48f, 0.48f}};
inline constexpr Rect kStonePatch{{0.55f, 0.05f}, {0.95f, 0.45f}};

/// Parts of the texture of `Finish::Fronds`. A leaf's stalk is at the bottom.
inline constexpr Rect kPalmFrond{{0, 0}, {0.25f, 1}};
inline constexpr Rect kBananaLeaf{{0.25f, 0}, {0.375f, 1}};
inline constexpr Rect kGrassBlades{{0.375f, 0}, {0.5f, 1}};
inline constexpr Rect kLeafSpray{{0.5f, 0}, {1, 1}};

/// Metres covered by one repeat of a texture.
inline constexpr float kGroundTile = 9;
inline constexpr float kFieldTile = 16;

/// The materials of open country: plants, fronds, ground, fields, shadows and lights. The others stay empty.
SceneryMaterials NatureMaterials();

}  // namespace busline::art
