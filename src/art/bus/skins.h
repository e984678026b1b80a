#pragma once

#include <string_view>

#include "art/bus/bus.h"

namespace busline::art {

inline constexpr int kSkinCount = 7;

struct BusSkin {
    std::string_view id;  ///< "sunrise".
    TexturePtr body;      ///< For `BusArt::body` and slot 0 of the doors.
    TexturePtr roof;
};

/// Skin 0 is the one that the bus is sold in. Painted when first asked for, and kept. Any thread may ask.
const BusSkin& SkinOf(BusKind kind, int index);
/// Its id, without painting it.
std::string_view SkinId(BusKind kind, int index);

struct BusDesign;

/// Where a place on the shell lies in a body texture. Each of the four walls has a sheet of its own, and `onWall` is
/// any s well inside the one that is meant.
Vec2 BodyUv(const BusDesign& design, Vec2 place, float onWall);

}  // namespace busline::art
