/*
 * Holds the colours, text sizes and measures that the widgets share, as compile-time constants.
 */
#pragma once

#include "engine/core/color.h"

namespace busline::ui {

inline constexpr Color kNavy = Hex(0x101B2E);
// Derived from `kNavy`, so changing that colour also changes panels, besides the rim that
// `Outlined` draws.
inline constexpr Color kPanelColor = kNavy.WithAlpha(0.92f);
inline constexpr Color kCardColor = Hex(0x1C2C47);
inline constexpr Color kControlColor = Hex(0x2F4670);
inline constexpr Color kWellColor = Hex(0x0A1220);  ///< Tracks, fields and whatever else is sunk in.
inline constexpr Color kHairline = Grey(1, 0.12f);
inline constexpr Color kDimColor = Hex(0x050A14, 0.66f);
inline constexpr Color kGold = Hex(0xF3CB47);
inline constexpr Color kGreen = Hex(0x24C747);
inline constexpr Color kRed = Hex(0xE5484D);
inline constexpr Color kBlue = Hex(0x33B3FF);
inline constexpr Color kMuted = Hex(0xA9B8CF);

inline constexpr float kHugeText = 72;
inline constexpr float kTitleText = 48;
inline constexpr float kBodyText = 32;
inline constexpr float kSmallText = 26;

// `kGap` and `kRadius` are equal in value but independent, so either can change alone.
inline constexpr float kGap = 24;
inline constexpr float kMargin = 40;
inline constexpr float kRadius = 24;
inline constexpr float kHairlineWidth = 2;
inline constexpr float kTouchSize = 88;

}  // namespace busline::ui
