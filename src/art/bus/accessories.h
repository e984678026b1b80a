#pragma once

#include <string_view>

#include "art/bus/bus.h"

/// What the garage can fit to a bus. Models are in the bus's frame. Any thread may ask.
namespace busline::art {

enum class PartCategory { Bumpers, Grill, Mirrors, MudFlaps };

inline constexpr std::array kPartCategories{PartCategory::Bumpers, PartCategory::Grill, PartCategory::Mirrors,
                                            PartCategory::MudFlaps};
/// Of each category. Variant 0 is the one that a bus is sold with.
inline constexpr int kPartVariantCount = 4;

/// One slot, in its own colours whatever the skin.
Model BusPart(BusKind kind, PartCategory category, int variant);
/// "bull_bar".
std::string_view BusPartId(PartCategory category, int variant);

}  // namespace busline::art
