#pragma once

#include "art/bus/accessories.h"
#include "art/bus/cabin_items.h"
#include "game/garage/fittings/bus_rear_sticker_manager.h"
#include "game/garage/fittings/paint_manager.h"
#include "game/garage/store/bus_store.h"

/// Everything that the garage sells. Titles and descriptions are text IDs. Saved games and profiles hold these ids
/// and list positions: add to the lists at their ends.
namespace busline::catalog {

/// Top speed, tank, steering lock and seats.
using BusFigures = std::array<float, 4>;

std::string BusTitle(art::BusKind kind);
std::string BusSaveKey(art::BusKind kind);
BusFigures FiguresOf(art::BusKind kind);
GarageBusStoreBinder::BusDefinition BusEntry(art::BusKind kind);

std::vector<Ostrel_VehicleUpgrade_PaintManager::SkinSet> Skins(art::BusKind kind);
/// The rear stickers, and then the name plates.
std::vector<BusRearStickerManager::Sticker> Decals(art::BusKind kind);

/// Parts and cabin items are bought once, for all buses.
struct Item : StoreListing {
    int id = 0;
};

/// The profile's name for the category.
std::string CategoryName(art::PartCategory category);
Item Part(art::PartCategory category, int variant);

struct CabinItem : Item {
    std::string listKey;
    std::string equippedKey;
};

CabinItem Cabin(art::CabinItem item);

}  // namespace busline::catalog
