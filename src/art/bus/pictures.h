#pragma once

#include "art/bus/accessories.h"
#include "art/bus/cabin_items.h"

/// Pictures for buttons and cards, three by two on a clear background. Each takes some tens of milliseconds the first
/// time and is then kept, so ask for a screenful in the background. Any thread may ask.
namespace busline::art {

TexturePtr BusPicture(BusKind kind, int skin = 0, int width = 384);
/// A close view of the part on its bus.
TexturePtr PartPicture(BusKind kind, PartCategory category, int variant);
TexturePtr CabinItemPicture(BusKind kind, CabinItem item);

}  // namespace busline::art
