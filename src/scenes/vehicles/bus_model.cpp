/*
 * Builds the visible object tree of a bus from the art of its kind and notes the pieces in a
 * BusModel. BuildBusModel sets the art, root and body first, because AddBodywork and
 * AddMovingParts read them. Wheels and shadow hang straight from the root, apart from the body
 * that rides on the springs. The pointers lead into the scene tree and hold only as long as those
 * objects do.
 */
#include "scenes/vehicles/bus_model.h"

#include "kits/vehicle/customization/customizer.h"

namespace busline {
namespace {

MeshRenderer* AddPiece(SceneObject& parent, std::string name, const Model& model, Vec3 position = Vec3{0}) {
    return &AddModel(parent.AddChild(std::move(name), position), model);
}

/// For what is see-through, flat or hidden inside the body.
MeshRenderer* AddShadowless(SceneObject& parent, std::string name, const Model& model) {
    MeshRenderer* piece = AddPiece(parent, std::move(name), model);
    piece->castsShadows = false;
    return piece;
}

// Makes two nested objects. The mount takes the art's position and rotation, and the returned
// child starts unturned inside it, so a caller can set the child's local angles without losing the
// mount's tilt.
SceneObject* AddPivot(SceneObject& body, const std::string& name, const art::PivotArt& pivot) {
    SceneObject& mount = body.AddChild(name + "Mount", pivot.mount.position, pivot.mount.rotation);
    return &AddShadowless(mount, name, pivot.model)->Owner();
}

void AddBodywork(BusModel& bus) {
    const art::BusArt& art = *bus.art;
    SceneObject& body = *bus.body;
    bus.skin = AddPiece(body, "Skin", art.body);
    bus.roof = AddPiece(body, "Roof", art.roof);
    AddPiece(body, "Trim", art.trim);
    AddShadowless(body, "Interior", art.interior)->isInside = true;
    AddShadowless(body, "Glass", art.glass);
    bus.rearSticker = AddShadowless(body, "RearSticker", art.rearSticker);
    bus.namePlate = AddShadowless(body, "NamePlate", art.namePlate);
    bus.headLamps = AddShadowless(body, "HeadLamps", art.headLamps);
    bus.tailLamps = AddShadowless(body, "TailLamps", art.tailLamps);
    bus.reverseLamps = AddShadowless(body, "ReverseLamps", art.reverseLamps);
    // The indicators are not noted in the BusModel, so later code has to find them in the tree.
    AddShadowless(body, "LeftIndicators", art.leftIndicators);
    AddShadowless(body, "RightIndicators", art.rightIndicators);
    for (const Model& part : art.stockParts) bus.stockParts.push_back(AddPiece(body, "StockPart", part));
}

void AddMovingParts(BusModel& bus) {
    const art::BusArt& art = *bus.art;
    // Slot i holds the art's door i. There are four slots, so the art may have no more doors than
    // that.
    for (size_t i = 0; i < art.doors.size(); ++i)
        bus.doors[i] = AddPiece(*bus.body, "Door", art.doors[i].model, art.doors[i].hinge);
    for (size_t i = 0; i < art.wheels.size(); ++i)
        bus.wheels[i] = &AddPiece(*bus.root, "Wheel", art.wheels[i].model, art.wheels[i].center)->Owner();
    for (size_t i = 0; i < art.wipers.size(); ++i) {
        constexpr float kParkedAngle = -90;
        bus.wipers[i] = AddPivot(*bus.body, "Wiper", art.wipers[i]);
        // This turns the inner object, so the -90 degrees count from the mount's own rotation.
        bus.wipers[i]->SetLocalEuler({kParkedAngle, 0, 0});
    }
    bus.steeringWheel = AddPivot(*bus.body, "SteeringWheel", art.steeringWheel);
    bus.steeringWheel->Get<MeshRenderer>()->isInside = true;
}

}  // namespace

BusModel BuildBusModel(SceneObject& root, art::BusKind kind) {
    BusModel bus;
    bus.art = &art::Bus(kind);
    bus.root = &root;
    bus.body = &root.AddChild("Body");
    // BuildPlayerBus switches this flag to true once the model is returned.
    bus.car = &root.Add<CarController>([](CarController& car) { car.isPlayerVehicle = false; });
    root.Add<Ostrel_Customizer>();
    bus.shadow = AddShadowless(root, "Shadow", bus.art->shadow);
    AddBodywork(bus);
    AddMovingParts(bus);
    return bus;
}

}  // namespace busline
