/*
 * Holds the table of quality levels and the one set of settings in force. SetLevel copies a row
 * into that set, and Settings hands out the copy for reading and changing, so changes never reach
 * the table.
 */
#include "engine/render/quality.h"

#include <array>

#include "engine/core/statics.h"

namespace busline {
namespace {

// Each row names only what differs from the defaults in QualitySettings, not from the row before;
// a value left out falls back to them.
constexpr std::array<QualitySettings, Quality::kLevelCount> kLevels{{
    {},
    {.shadows = Shadows::Hard,
     .shadowDistance = 35,
     .shadowMapSize = 1024,
     .pixelLightCount = 3,
     .hasFineGloss = true,
     .detailDistanceScale = 1.15f},
    {.shadows = Shadows::Soft,
     .shadowDistance = 42,
     .shadowMapSize = 1536,
     .pixelLightCount = 4,
     .smoothsEdges = true,
     .hasFineGloss = true,
     .detailDistanceScale = 1.3f},
    {.shadows = Shadows::Soft,
     .shadowDistance = 45,
     .shadowMapSize = 2048,
     .pixelLightCount = 4,
     .antiAliasing = 4,
     .smoothsEdges = true,
     .gradesColors = true,
     .blendsMipmaps = true,
     .sharpensTextures = true,
     .hasFineGloss = true,
     .detailDistanceScale = 1.7f},
}};

Static<int> currentLevel;
Static<QualitySettings> currentSettings;

}  // namespace

int Quality::Level() { return *currentLevel; }

// Level 7 becomes 3, and -1 becomes 0.
void Quality::SetLevel(int level) {
    *currentLevel = Clamp(level, 0, kLevelCount - 1);
    *currentSettings = kLevels[*currentLevel];
}

QualitySettings& Quality::Settings() { return *currentSettings; }

}  // namespace busline
