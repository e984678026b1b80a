/*
 * Dresses a bus model in what the garage sells. AddOutfit puts the managers of paint, decals and
 * parts and the views of the cabin items on the bus's root, and gives them their catalog entries,
 * save keys and renderers. Paint, decals, parts and the customizer get the same bus key, so they
 * must be given the same `kind`. The pointers in the returned BusOutfit refer to components of the
 * bus, and are good only as long as it exists.
 */
#include "scenes/garage/bus_outfit.h"

#include "game/garage/store/garage_store_controller.h"
#include "scenes/garage/catalog.h"

namespace busline {
namespace {

// Switched off before the model is added, so a spare never shows until something picks it.
MeshRenderer& AddSpare(SceneObject& parent, std::string name, Model model) {
    SceneObject& spare = parent.AddChild(std::move(name));
    spare.SetActive(false);
    return AddModel(spare, std::move(model));
}

Ostrel_VehicleUpgrade_PaintManager& AddPaint(const BusModel& bus, art::BusKind kind) {
    auto& paint = bus.root->Add<Ostrel_VehicleUpgrade_PaintManager>();
    paint.saveKey = catalog::BusSaveKey(kind);
    paint.busId = ToServerId(static_cast<int>(kind));
    paint.skins = catalog::Skins(kind);
    // The doors are separate meshes that take the body's paint, so they change together with the
    // skin.
    paint.body.renderers.assign(bus.doors.begin(), bus.doors.end());
    paint.body.renderers.emplace_back(bus.skin);
    paint.roof.renderers = {bus.roof};
    return paint;
}

BusRearStickerManager& AddDecals(const BusModel& bus, art::BusKind kind) {
    auto& decals = bus.root->Add<BusRearStickerManager>();
    decals.saveKey = catalog::BusSaveKey(kind);
    decals.stickers = catalog::Decals(kind);
    decals.rearGroup.renderers = {bus.rearSticker};
    decals.plateGroup.renderers = {bus.namePlate};
    return decals;
}

// Variant 0 is the stock part, already on the bus, and is used where it stands; the other variants
// are added as inactive spares. The category's value also indexes `bus.stockParts`, so both must
// keep one order.
Ostrel_VehicleUpgrade_SpoilerManager& AddParts(const BusModel& bus, art::BusKind kind, art::PartCategory category) {
    auto& parts = bus.root->Add<Ostrel_VehicleUpgrade_SpoilerManager>();
    parts.saveCategory = catalog::CategoryName(category);
    parts.paintManagerSaveKey = catalog::BusSaveKey(kind);
    parts.stockIndex = 0;
    for (int variant = 0; variant < art::kPartVariantCount; ++variant) {
        MeshRenderer& renderer =
            variant == parts.stockIndex
                ? *bus.stockParts.at(static_cast<size_t>(category))
                : AddSpare(*bus.body, catalog::Part(category, variant).name, art::BusPart(kind, category, variant));
        auto& part = renderer.Owner().Add<Ostrel_VehicleUpgrade_Spoiler>();
        part.bodyRenderer = renderer;
        // Appended in turn, so a part's position in the list equals its variant number.
        parts.spoilers.emplace_back(part);
    }
    return parts;
}

void AddCabinItem(const BusModel& bus, art::BusKind kind, art::CabinItem item) {
    const catalog::CabinItem entry = catalog::Cabin(item);
    MeshRenderer& model = AddSpare(*bus.body, entry.name, art::CabinItemModel(kind, item));
    model.castsShadows = false;
    // On the root, because the model it shows starts inactive.
    auto& view = bus.root->Add<EquippedItemView>();
    view.model = model.Owner();
    view.equippedKey = entry.equippedKey;
    view.itemId = entry.id;
}

}  // namespace

art::BusKind SelectedBusKind() { return art::kBusKinds[SelectedBusIndex(art::kBusKinds.size())]; }

BusOutfit AddOutfit(const BusModel& bus, art::BusKind kind) {
    // The root must already have its customizer, as the result of Get is used unchecked.
    bus.root->Get<Ostrel_Customizer>()->saveKey = catalog::BusSaveKey(kind);
    BusOutfit outfit{.kind = kind, .paint = &AddPaint(bus, kind), .decals = &AddDecals(bus, kind), .parts = {}};
    for (const art::PartCategory category : art::kPartCategories)
        outfit.parts.push_back(&AddParts(bus, kind, category));
    for (const art::CabinItem item : art::kCabinItems) AddCabinItem(bus, kind, item);
    return outfit;
}

}  // namespace busline
