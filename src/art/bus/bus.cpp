/*
 * Assembles a whole bus. `Build` passes one `BusArt` through a row of steps that each fill in a
 * share of it, `Bus` caches the result by kind, and `ParkedBus` copies it into a single model with
 * the chosen skin and parts.
 */
#include "art/bus/bus.h"

#include "art/bus/accessories.h"
#include "art/bus/body/pieces.h"
#include "art/bus/skins.h"
#include "art/tools/models.h"
#include "engine/core/resources.h"

namespace busline::art {
namespace {

BusArt Build(const BusDesign& design) {
    BusArt bus;
    for (const auto step : {BuildBodywork, BuildWheels, BuildLamps, BuildSigns, BuildRoofGear, BuildSaloon, BuildCab}) {
        step(design, bus);
    }
    for (const PartCategory category : kPartCategories) bus.stockParts.push_back(BusPart(design.kind, category, 0));

    const ShellShape& shape = design.shell.shape;
    const float front = design.Face().shape.front;
    bus.collisionBox = {{-shape.halfWidth, shape.skirt, shape.rear}, {shape.halfWidth, shape.top, front}};
    bus.shadow = ContactShadow({ToPlan(bus.collisionBox.min), ToPlan(bus.collisionBox.max)}, 0.8f);
    return bus;
}

}  // namespace

const BusArt& Bus(BusKind kind) {
    // The key has to name everything the art depends on, which is the kind alone.
    return *Cached(fmt::format("bus {}", static_cast<int>(kind)),
                   [kind] { return std::make_shared<const BusArt>(Build(DesignOf(kind))); });
}

Model ParkedBus(BusKind kind, int skin, const PartChoice& parts) {
    const BusArt& bus = Bus(kind);
    Model whole = bus.body;
    // The doors must join before the skin goes on, as they wear the body's texture and only slot 0
    // is changed.
    for (const DoorLeafArt& leaf : bus.doors) Merge(whole, leaf.model, {leaf.hinge});
    whole[0] = Retextured({whole[0]}, SkinOf(kind, skin).body)[0];
    Merge(whole, Retextured(bus.roof, SkinOf(kind, skin).roof));

    for (const Model* piece : {&bus.trim, &bus.interior, &bus.glass, &bus.headLamps, &bus.tailLamps, &bus.reverseLamps,
                               &bus.leftIndicators, &bus.rightIndicators, &bus.rearSticker, &bus.namePlate}) {
        Merge(whole, *piece);
    }
    // These stand in for `stockParts`; a choice of all zeros gives the same variants.
    for (size_t i = 0; i < parts.size(); ++i) Merge(whole, BusPart(kind, kPartCategories.at(i), parts[i]));
    for (const WheelArt& wheel : bus.wheels) Merge(whole, wheel.model, {wheel.center});
    // Laid in their parked position, -90 about the mount's own x axis.
    for (const PivotArt& wiper : bus.wipers)
        Merge(whole, wiper.model, wiper.mount * Pose{.rotation = Euler(-90, 0, 0)});
    Merge(whole, bus.steeringWheel.model, bus.steeringWheel.mount);
    return whole;
}

}  // namespace busline::art
