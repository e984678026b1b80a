#pragma once

#include <string_view>

#include "art/bus/bus.h"

namespace busline::art {

/// What the garage sells for the inside of a bus. They can all be fitted at once.
enum class CabinItem { Curtains, Garland, DashboardElephant, PartyLights };

inline constexpr std::array kCabinItems{CabinItem::Curtains, CabinItem::Garland, CabinItem::DashboardElephant,
                                        CabinItem::PartyLights};

/// In the bus's frame. Any thread may ask.
Model CabinItemModel(BusKind kind, CabinItem item);
/// "party_lights".
std::string_view CabinItemId(CabinItem item);

}  // namespace busline::art
