#pragma once

#include "art/city/plan/map_layout.h"
#include "art/scenery/prop.h"
#include "engine/core/random.h"

/// A building's front lies along x at z = 0, centred, and its body reaches back along +z.
namespace busline::art {

struct BuildingOrder {
    float width = 10;
    float depth = 10;
    int storeys = 1;
    Color plaster;
    /// Nothing may reach out over the pavement, as a bus shelter stands there.
    bool isFlush = false;
    size_t firstShop = 0;  ///< Its shops are this one of the sign atlas and the next few.

    Rect Plan() const { return {{-width / 2, 0}, {width / 2, depth}}; }
};

struct Building {
    Prop prop;
    float height = 0;  ///< Of its walls.
};

/// Shops below and flats or offices above.
Building Shophouse(const BuildingOrder& order, Rng& rng);
/// An arcade under arched or shuttered windows and a tiled roof.
Building ArcadeHouse(const BuildingOrder& order, Rng& rng);
/// A home with a porch.
Building Villa(const BuildingOrder& order, Rng& rng);
/// A small home under tiles or sheet.
Building Cottage(const BuildingOrder& order, Rng& rng);
Building Warehouse(const BuildingOrder& order, Rng& rng);
/// Little more than walls and a roof, to stand behind the others.
Building BackBuilding(const BuildingOrder& order, Rng& rng);

Color PlasterOf(DistrictStyle style, Rng& rng);

}  // namespace busline::art
