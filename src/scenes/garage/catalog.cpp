/*
 * Holds the price lists of the garage and turns them into the entries that the stores and fitting
 * managers use. The tables are indexed by the enum values or variant numbers of the art code, so
 * their order must match it. Listed fills in what the entries have in common, and the public
 * functions add ids, save keys and pictures. A price of 0 means that the player has the item from
 * the start.
 */
#include "scenes/garage/catalog.h"

#include "art/bus/decals.h"
#include "art/bus/skins.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/localization.h"
#include "scenes/vehicles/bus_chassis.h"

namespace busline::catalog {
namespace {

using BusId = GarageBusStoreBinder::BusId;

struct BusListing {
    BusId id;
    const char* title;
    int price;
};

// A new player has 1000 coins; a route pays 100 to 200 and an off-road run 700 to 1500.
constexpr std::array<BusListing, art::kBusKinds.size()> kBuses{{{BusId::RurudidClassic, "BUS_CLASSIC", 0},
                                                                {BusId::SuperTavrin, "BUS_TAVRIN", 3500},
                                                                {BusId::CityRunner, "BUS_RUNNER", 9000}}};
// Indexed by skin. If the count grows and no price is added, the language fills the gap with 0,
// which makes the new skin free. The other price arrays behave alike.
constexpr std::array<int, art::kSkinCount> kSkinPrices{0, 400, 600, 800, 1000, 1200, 1500};
constexpr std::array<int, art::kRearStickerCount> kStickerPrices{0, 150, 200, 250, 400};
constexpr std::array<int, art::kNamePlateCount> kPlatePrices{0, 150, 200, 250, 300};

struct PartListing {
    const char* category;
    std::array<int, art::kPartVariantCount> prices;
};

// In the order of the PartCategory values, and within a row in the order of variants. The first
// price is that of the stock part.
constexpr std::array<PartListing, art::kPartCategories.size()> kParts{{{"bumpers", {0, 300, 500, 700}},
                                                                       {"frontgrill", {0, 250, 450, 600}},
                                                                       {"mirrors", {0, 200, 300, 450}},
                                                                       {"mudflaps", {0, 100, 150, 250}}}};

struct CabinListing {
    const char* category;  ///< Of the profile's interior.
    int price;
};

// In the order of the CabinItem values. Several items may name one category; "curtains" stands
// here three times.
constexpr std::array<CabinListing, art::kCabinItems.size()> kCabin{
    {{"curtains", 500}, {"curtains", 200}, {"steering", 350}, {"curtains", 800}}};

/// Each bus has a hundred ids of its own for its paints, and as many for its decals.
constexpr int kIdsPerBus = 100;
/// Every profile starts with it, so showing a bus adds nothing to the profile.
constexpr int kFactoryPaintId = 101;

template <class Enum>
constexpr int IndexOf(Enum value) {
    return static_cast<int>(value);
}

// For a bus whose server id is 1, index 0 gives 101 and index 3 gives 104. The index must stay
// within 0 to 99, or the id runs into the next bus's hundred.
int ItemId(art::BusKind kind, int index) { return ToServerId(IndexOf(kind)) * kIdsPerBus + index + 1; }

// Derives the text IDs from the name: "STICKER_1" gets the title "ITEM_STICKER_1" and the
// description "ITEM_STICKER_1_INFO". Works for any type that has the fields of a store listing.
template <class Listing>
Listing Listed(std::string_view name, int price) {
    Listing listing;
    listing.name = name;
    listing.title = "ITEM_" + ToUpper(name);
    listing.description = listing.title + "_INFO";
    listing.price = price;
    listing.unlockedByDefault = price == 0;
    return listing;
}

}  // namespace

std::string BusTitle(art::BusKind kind) { return kBuses[IndexOf(kind)].title; }

// Saved choices are found under this key, for example "BusModel-2" for server id 2, so its form
// must not change.
std::string BusSaveKey(art::BusKind kind) { return fmt::format("BusModel-{}", ToServerId(IndexOf(kind))); }

BusFigures FiguresOf(art::BusKind kind) {
    const BusTuning& tuning = TuningOf(kind);
    return {tuning.topSpeed, tuning.tank, tuning.maxSteerAngle, static_cast<float>(art::Bus(kind).seatCount)};
}

GarageBusStoreBinder::BusDefinition BusEntry(art::BusKind kind) {
    // The names are bound by position and must follow the order in which FiguresOf returns the
    // figures.
    const auto [speed, tank, steering, seats] = FiguresOf(kind);
    const std::string about = BusTitle(kind) + "_INFO";
    return {.id = kBuses[IndexOf(kind)].id,
            .priceCoins = kBuses[IndexOf(kind)].price,
            .about = LocalizedIn(kEnglish, about),
            .about_si = LocalizedIn(kSinhala, about),
            .stats = {.speed = fmt::format("{} KMH", speed),
                      .fuel = fmt::format("{} L", tank),
                      .wheel = fmt::format("{}°", steering),
                      .capacity = fmt::format("{}", seats)}};
}

std::vector<Ostrel_VehicleUpgrade_PaintManager::SkinSet> Skins(art::BusKind kind) {
    using SkinSet = Ostrel_VehicleUpgrade_PaintManager::SkinSet;
    std::vector<SkinSet> skins;
    for (int i = 0; i < art::kSkinCount; ++i) {
        SkinSet& skin = skins.emplace_back(Listed<SkinSet>(art::SkinId(kind, i), kSkinPrices[i]));
        // The picture is looked up when the function is called, not while the list is built.
        // `kind` and `i` are captured by value, as both are gone by then.
        skin.body.albedo = [=] { return art::SkinOf(kind, i).body; };
        skin.roof.albedo = [=] { return art::SkinOf(kind, i).roof; };
        // The free skin has one shared id on every bus; the others get an id of their own for each
        // bus.
        skin.serverPaintId = skin.unlockedByDefault ? kFactoryPaintId : ItemId(kind, i);
    }
    return skins;
}

std::vector<BusRearStickerManager::Sticker> Decals(art::BusKind kind) {
    using Sticker = BusRearStickerManager::Sticker;
    std::vector<Sticker> decals;
    // Appends one sort of decal. Both sorts go into the same list, so their positions run on from
    // one call to the next.
    const auto add = [&](std::string_view sort, const auto& prices, art::Decal (*design)(int)) {
        for (int i = 0; i < std::ssize(prices); ++i) {
            auto decal = Listed<Sticker>(fmt::format("{}_{}", sort, i), prices[i]);
            // Replaces the description from Listed: all designs of a sort share one text.
            decal.description = fmt::format("ITEM_{}_INFO", sort);
            decal.albedo = [=] { return design(i).texture; };
            // Taken before the push, so the size is the decal's own position. With five stickers
            // at 0 to 4, plate 1 is at 6 and gets 107 on a bus whose server id is 1. The free
            // design of either sort has id 0.
            decal.id = decal.unlockedByDefault ? 0 : ItemId(kind, static_cast<int>(decals.size()));
            decals.push_back(std::move(decal));
        }
    };
    add("STICKER", kStickerPrices, art::RearSticker);
    add("PLATE", kPlatePrices, art::NamePlate);
    return decals;
}

std::string CategoryName(art::PartCategory category) { return kParts[IndexOf(category)].category; }

Item Part(art::PartCategory category, int variant) {
    // A variant outside the price list makes `at` throw, but the category is not checked.
    auto part = Listed<Item>(art::BusPartId(category, variant), kParts[IndexOf(category)].prices.at(variant));
    part.id = variant;
    return part;
}

CabinItem Cabin(art::CabinItem item) {
    const CabinListing& listing = kCabin[IndexOf(item)];
    auto entry = Listed<CabinItem>(art::CabinItemId(item), listing.price);
    entry.id = IndexOf(item) + 1;
    // The list of owned items belongs to the category, so the three curtain entries share one key,
    // while `equippedKey` is separate for each item.
    entry.listKey = OwnedInterior(listing.category).Name();
    entry.equippedKey = entry.name + "_equipped";
    return entry;
}

}  // namespace busline::catalog
