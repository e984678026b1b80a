#pragma once

#include "art/bus/accessories.h"
#include "game/garage/fittings/bus_rear_sticker_manager.h"
#include "game/garage/fittings/paint_manager.h"
#include "game/garage/fittings/spoiler_manager.h"
#include "scenes/vehicles/bus_model.h"

namespace busline {

/// The managers of one bus, for the length of a builder.
struct BusOutfit {
    art::BusKind kind;
    Ostrel_VehicleUpgrade_PaintManager* paint;
    BusRearStickerManager* decals;
    std::vector<Ostrel_VehicleUpgrade_SpoilerManager*> parts;  ///< In the order of `art::kPartCategories`.
};

/// The bus that the player has selected in the garage.
art::BusKind SelectedBusKind();

/// Makes a bus that is still being built wear its saved skin, parts, decals and cabin items.
BusOutfit AddOutfit(const BusModel& bus, art::BusKind kind);

}  // namespace busline
