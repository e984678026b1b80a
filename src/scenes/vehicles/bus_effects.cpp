/*
 * Hangs sound, skid marks, smoke and sparks on a bus that is already built. AddBusEffects puts the
 * audio and crash pieces on or under the root, and the tyre pieces on the objects that own the
 * wheel colliders, so the chassis must have filled bus.car->wheels first. PrepareBusEffects runs
 * the same sound makers beforehand and drops what they return.
 */
#include "scenes/vehicles/bus_effects.h"

#include "art/sounds/sounds.h"
#include "art/tools/painter.h"
#include "kits/vehicle/addons/crash_effects.h"
#include "kits/vehicle/addons/tyre_effects.h"
#include "kits/vehicle/addons/vehicle_audio.h"

namespace busline {
namespace {

namespace sounds = art::sounds;

MaterialPtr PuffMaterial(Blend blend) {
    return MakeMaterial({.name = "Puff", .shader = shaders::kUnlit, .texture = art::SoftSpot(), .blend = blend});
}

void AddSounds(SceneObject& root) {
    VehicleAudio& audio = root.AddChild("Sounds").Add<VehicleAudio>();
    audio.engineLoops = {{sounds::EngineIdleLoop(), sounds::kEngineIdleRpm},
                         {sounds::EngineLowLoop(), sounds::kEngineLowRpm},
                         {sounds::EngineHighLoop(), sounds::kEngineHighRpm}};
    audio.starter = sounds::Starter();
    audio.engineStop = sounds::EngineStop();
    audio.gearShift = sounds::GearShift();
    audio.airBrake = sounds::AirBrake();
    audio.skidLoop = sounds::SkidLoop();
}

ParticleSystem& AddSmoke(const WheelCollider& wheel, const MaterialPtr& puff) {
    // The emitter sits half a radius below the wheel object's origin, 0.25 down for a radius of
    // 0.5, with its forward axis turned upwards.
    auto& smoke =
        wheel.Owner().AddChild("Smoke", kUp * (-wheel.radius / 2), LookRotation(kUp, kForward)).Add<ParticleSystem>();
    smoke.material = puff;
    smoke.rate = 0;
    smoke.maxParticles = 40;
    smoke.spread = 60;
    smoke.lifetime = {0.7f, 1.3f};
    smoke.speed = {0.5f, 1.2f};
    smoke.size = {0.8f, 1.2f};
    smoke.colors = {Grey(0.85f, 0.4f)};
    // Over its life a puff swells from 0.6 to 2.2 while its alpha falls from 1 to 0, so it thins
    // out instead of vanishing at once.
    smoke.sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 2.2f}});
    smoke.alphaOverLife = Curve::Linear({{0, 1}, {1, 0}});
    return smoke;
}

void AddTyreEffects(const BusModel& bus) {
    const MaterialPtr rubber = MakeMaterial({.name = "Rubber",
                                             .shader = shaders::kUnlit,
                                             .color = Grey(0.03f, 0.55f),
                                             .blend = Blend::Alpha,
                                             .isDoubleSided = true,
                                             .decalLevel = 2});
    const MaterialPtr puff = PuffMaterial(Blend::Alpha);
    // One index reads both the car's wheels and the art's, so the car's list must keep the art's
    // order and be no longer, or a mark gets another wheel's width.
    for (size_t i = 0; i < bus.car->wheels.size(); ++i) {
        WheelCollider& wheel = *bus.car->wheels[i].collider;
        SkidMarks& marks = wheel.Owner().Add<SkidMarks>();
        marks.wheel = wheel;
        marks.material = rubber;
        marks.width = bus.art->wheels[i].width;
        TyreSmoke& smoke = wheel.Owner().Add<TyreSmoke>();
        smoke.wheel = wheel;
        smoke.smoke = AddSmoke(wheel, puff);
    }
}

ParticleSystem& AddSparks(SceneObject& root) {
    auto& sparks = root.AddChild("Sparks").Add<ParticleSystem>();
    sparks.material = PuffMaterial(Blend::Additive);
    sparks.playsOnEnable = false;
    sparks.spread = 180;
    sparks.lifetime = {0.3f, 0.7f};
    sparks.speed = {3, 8};
    sparks.size = {0.06f, 0.12f};
    sparks.colors = {Hex(0xFFD27A), Hex(0xFF9A3C)};
    // At this pull a spark thrown straight up at 8 would rise for 8 / 9 = 0.9 s, longer than its
    // life of at most 0.7 s.
    sparks.acceleration = {0, -9, 0};
    sparks.streakTime = 0.04f;
    return sparks;
}

}  // namespace

void PrepareBusEffects() {
    // These are the makers that AddSounds and AddBusEffects call. One used there but left out here
    // would first run while the bus is being built.
    for (const auto make : {sounds::EngineIdleLoop, sounds::EngineLowLoop, sounds::EngineHighLoop, sounds::Starter,
                            sounds::EngineStop, sounds::GearShift, sounds::AirBrake, sounds::SkidLoop, sounds::Crash}) {
        make();
    }
}

void AddBusEffects(const BusModel& bus) {
    AddSounds(*bus.root);
    AddTyreEffects(bus);
    CrashEffects& crash = bus.root->Add<CrashEffects>();
    crash.sound = sounds::Crash();
    crash.sparks = AddSparks(*bus.root);
}

}  // namespace busline
