/*
 * Assembles the player's bus on a root object: the model first, then chassis, effects, lights,
 * wipers, rain, doors and the game's own components. The order counts. The helpers follow pointers
 * that BuildBusModel fills, the effects read wheel colliders that the chassis must have made, and
 * PlayerSceneBinder is set up last, when the rest is in place. PreparePlayerBus calls the art and
 * sound makers ahead of all this.
 */
#include "scenes/vehicles/player_bus.h"

#include "art/sounds/sounds.h"
#include "art/tools/painter.h"
#include "game/bus/equipment/anti_rollover.h"
#include "game/bus/equipment/bus_headlight.h"
#include "game/bus/equipment/windshield_overlay.h"
#include "game/bus/equipment/wiper_controller.h"
#include "game/bus/fuel/fuel_tank.h"
#include "game/bus/player_tag.h"
#include "game/missions/passengers/bus_door_controller.h"
#include "game/playerdata/progress/player_coins.h"
#include "game/shell/boot/scene_binding_events.h"
#include "game/shell/placement/player_scene_binder.h"
#include "game/world/weather/environment_mode.h"
#include "kits/vehicle/addons/aero_dynamics.h"
#include "kits/vehicle/addons/vehicle_lamp.h"
#include "scenes/vehicles/bus_chassis.h"
#include "scenes/vehicles/bus_effects.h"

namespace busline {
namespace {

namespace sounds = art::sounds;

// With a dip of 6 degrees, a lamp 1 m above flat ground aims at a point about 1 / tan 6 = 9.5 m
// ahead.
constexpr float kHeadlightDip = 6;
// This lies 120 degrees beyond the -90 at which the bus model parks the arms.
constexpr float kWiperReach = -210;
constexpr float kWiperVolume = 0.25f;
constexpr float kDoorVolume = 0.6f;
constexpr Vec3 kStepToDoorway{0.45f, 0.12f, 0};

void AddLights(const BusModel& bus) {
    bus.root->Add<VehicleLights>();
    for (const Vec3 position : bus.art->headLampPositions) {
        SceneObject& lamp = bus.body->AddChild("Headlight", position, Euler(kHeadlightDip, 0, 0));
        // The light itself starts dark. The working strength of 1.2 is given to BusHeadlight
        // below.
        lamp.Add<Light>().intensity = 0;
        lamp.Add<LensFlare>().flare = art::SoftSpot();
        BusHeadlight& headlight = lamp.Add<BusHeadlight>();
        headlight.lightType = BusHeadlight::HeadlightType::Headlight_LowBeam;
        headlight.spotAngle = 60;
        headlight.intensity = 1.2f;  // The two beams overlap.
        // BuildPlayerBus puts the root on this layer, so the beams are kept off the bus's own
        // layer.
        headlight.excludeLayers = {Layer::Player};
        // The model has a single mesh for the head lamps, so all the headlights made here share
        // its renderer.
        headlight.emissiveRenderer = bus.headLamps;
    }
    const auto addLamp = [](MeshRenderer* glass, VehicleLamp::Role role, Color color) {
        VehicleLamp& lamp = glass->Owner().Add<VehicleLamp>();
        lamp.glass = glass;
        lamp.role = role;
        lamp.color = color;
    };
    addLamp(bus.tailLamps, VehicleLamp::Role::TailAndBrake, Hex(0xFF2414));
    addLamp(bus.reverseLamps, VehicleLamp::Role::Reverse, Hex(0xFFF8E8));
}

WiperController& AddWiper(SceneObject& arm, WiperController::WiperType type) {
    arm.SetTag(kWiperTag);
    WiperController& wiper = arm.Add<WiperController>();
    wiper.wiperType = type;
    // With one range for both, they stay in step.
    wiper.useCustomRange = true;
    wiper.customMin = kWiperReach;
    // The arm is the inner object of its pivot. With y and z held at 0 it turns about x alone, and
    // the slant of the glass stays in the mount.
    wiper.fixedY = wiper.fixedZ = 0;
    return wiper;
}

void AddWipers(const BusModel& bus) {
    // Slot 1 is the right wiper and slot 0 the left. The right one is given no source or clip.
    AddWiper(*bus.wipers[1], WiperController::WiperType::Right);
    // One motor drives both.
    WiperController& left = AddWiper(*bus.wipers[0], WiperController::WiperType::Left);
    left.motorSource = left.Owner().Add<AudioSource>();
    left.motorLoop = sounds::WiperMotorLoop();
    left.motorVolume = kWiperVolume;
    // A second source lets the tick sound over the motor loop.
    left.sfxSource = left.Owner().Add<AudioSource>();
    left.sfxSource->volume = kWiperVolume;
    left.reversalTick = sounds::WiperTick();
}

void AddWindscreenRain(const BusModel& bus) {
    SceneObject& rain = bus.body->AddChild("WindscreenRain");
    MeshRenderer& drops = AddModel(rain, bus.art->windscreenOverlay);
    drops.castsShadows = false;
    // Called for its effect, before SharedMaterial is read: the overlay is to change a material of
    // this renderer's own, not one that other models use.
    drops.MaterialInstance();
    rain.Add<WindshieldOverlay>().mat = drops.SharedMaterial();
    // The rain starts off, and the handler below decides afresh at each level load, so a bus that
    // lives through several levels follows their weather. The handler holds a reference to the
    // rain object and must not run after that object is gone.
    rain.SetActive(false);
    SceneBindingEvents::OnLevelLoaded.Add(
        &rain, [&rain] { rain.SetActive(SavedEnvironmentMode() == EnvironmentMode::Rainy); });
}

void AddDoors(const BusModel& bus) {
    // On the root, so that it stays at the height of the pavement however the body sways.
    SceneObject& doorway = bus.root->AddChild("Doorway", bus.art->doorStep + kStepToDoorway);
    doorway.SetTag(kDoorTag);
    BusDoorController& controller = bus.root->Add<BusDoorController>();
    // The loop follows the pointer in each slot, so the art must fill all four doors. The
    // controller gets the objects, which stand on their hinges, and not the renderers.
    for (size_t i = 0; i < bus.doors.size(); ++i) controller.doors[i] = bus.doors[i]->Owner();
    // The source is on the doorway, so the door is heard there and not from the middle of the bus.
    controller.audioSource = doorway.Add<AudioSource>();
    controller.audioSource->volume = kDoorVolume;
    controller.openSound = sounds::DoorOpen();
    controller.closeSound = sounds::DoorClose();
}

}  // namespace

void PreparePlayerBus(art::BusKind kind) {
    // The results of these calls are dropped. Building the bus asks for the same things again, so
    // a new wiper or door sound above belongs in this list too.
    art::Bus(kind);
    PrepareBusEffects();
    sounds::WiperMotorLoop();
    sounds::WiperTick();
    sounds::DoorOpen();
    sounds::DoorClose();
}

BusModel BuildPlayerBus(SceneObject& root, art::BusKind kind) {
    root.SetName(kPlayerBusName);
    root.SetTag(kPlayerTag);
    root.SetLayer(Layer::Player);
    const BusModel bus = BuildBusModel(root, kind);
    bus.car->isPlayerVehicle = true;
    bus.steeringWheel->SetTag("SteeringWheel3D");
    bus.body->AddChild("DriverEye", bus.art->driverEye);

    AddBusChassis(bus, kind);
    AddBusEffects(bus);
    AddLights(bus);
    AddWipers(bus);
    AddWindscreenRain(bus);
    AddDoors(bus);
    root.Add<Ostrel_AeroDynamics>();
    root.Add<AntiRolloverPD>();
    auto& tank = root.Add<Ostrel_FuelTank>();
    // Both fields take the kind's tank size, so a tank of 300 litres sets the capacity and its
    // default to 300.
    tank.fuelTankCapacity = tank.fuelTankCapacityDefault = TuningOf(kind).tank;
    root.Add<PlayerCoins>();
    root.Add<PlayerSceneBinder>().SetUp();
    return bus;
}

}  // namespace busline
