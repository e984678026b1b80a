#pragma once

#include "engine/render/bitmap.h"

/// The one texture of everything built: sixteen strips, each eight square tiles long, that repeat sideways.
namespace busline::art {

/// Up to `Stone` they are pale, to be tinted.
enum class Strip {
    Windows,
    Shutters,
    Arches,
    BalconyDoors,
    GlassBands,
    Cottage,  ///< Every third tile, from the second, has a door.
    Arcade,
    Plaster,
    Railing,
    RoofTiles,
    Sheet,
    Stone,
    Shops,  ///< Two tiles to a shop, through this strip and the next.
    MoreShops,
    Awnings,
    Emblems,
};

/// The tiles of `Strip::Emblems`. `Plain`, `Lamp` and `Floodlit` are flat white that is dark, bright or aglow at night.
enum class Emblem { Plain, Lamp, Clock, BusStop, Railway, Pump, Fruit, AirCooler, Floodlit };

/// What a shop's window shows.
enum class Trade { Grocer, Fruiterer, Draper, TeaRoom, Chemist, Ironmonger, Office, Gadgets };

inline constexpr int kShopFrontCount = 8;
inline constexpr int kAwningCount = 8;

/// Texture coordinates.
Rect StripUv(Strip strip, float firstTile, float tiles);
Rect EmblemUv(Emblem emblem);
Rect ShopFrontUv(Trade trade);

struct WallAtlas {
    Bitmap day;
    Bitmap lights;  ///< What shines at night.
};

WallAtlas PaintWallAtlas();

}  // namespace busline::art
