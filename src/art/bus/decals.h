#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace busline::art {

inline constexpr int kRearStickerCount = 5;
inline constexpr int kNamePlateCount = 5;

/// The texture is also the picture for the decal's button.
struct Decal {
    std::string_view id;
    TexturePtr texture;
};

/// Two by one, for `BusArt::rearSticker`. A bus is sold with number 0. Made once and kept; any thread may ask.
Decal RearSticker(int index);
/// Four by one, for `BusArt::namePlate`; likewise.
Decal NamePlate(int index);

}  // namespace busline::art
