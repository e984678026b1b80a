/*
 * Assembles the town's traffic vehicles from their art. A template looks up its art and engine
 * loop when it is made, and later builds one vehicle on the root that it is given: first the body,
 * wheels and hull, then the driving component, then the lights, shadow and lamps, and last the
 * engine sound. Power, top speed, name and pitch come from one tuning table.
 */
#include "scenes/traffic/traffic_vehicles.h"

#include "art/sounds/sounds.h"
#include "game/world/traffic/traffic_tuk_tuk.h"
#include "game/world/weather/day_night.h"
#include "kits/traffic/traffic_engine_sound.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

using art::TrafficKind;
using Civis::TrafficCar;

constexpr float kBodySight = 215;
constexpr float kDetailSight = 90;
/// The obstacle rays run just outside the body, so that a car never scrapes past.
constexpr float kRayClearance = 0.1f;

struct VehicleTuning {
    const char* name;
    float power;
    float topSpeed;  ///< km/h.
    float enginePitch;
};

VehicleTuning TuningOf(TrafficKind kind) {
    constexpr std::array kTunings{VehicleTuning{"Hatchback", 130, 46, 1.3f}, VehicleTuning{"Saloon", 140, 50, 1.15f},
                                  VehicleTuning{"Van", 140, 44, 1}, VehicleTuning{"Lorry", 120, 40, 0.7f},
                                  VehicleTuning{"Three-wheeler", 140, 30, 1.7f}};
    // The kind's value is the index, so the rows must stand in the order of `TrafficKind`. A kind
    // without a row makes `at` throw.
    return kTunings.at(static_cast<size_t>(kind));
}

SceneObject& AddOverlay(SceneObject& root, const char* name, const Model& model, float sight) {
    SceneObject& object = root.AddChild(name);
    MeshRenderer& renderer = AddModel(object, model);
    renderer.castsShadows = false;
    renderer.maxDistance = sight;
    return object;
}

void AddWheels(SceneObject& root, const art::TrafficArt& art) {
    for (const art::WheelArt& wheel : art.wheels) {
        // Two letters from the wheel's place: a centre at x = -0.8, z = 1.3 gives "FL". A centre
        // at exactly 0 counts as back or right.
        const std::string name{wheel.center.z > 0 ? 'F' : 'B', wheel.center.x < 0 ? 'L' : 'R'};
        AddModel(root.AddChild(name, wheel.center), wheel.model).maxDistance = kDetailSight;
    }
}

void AddEngineSound(TrafficCar& car, const ClipPtr& loop, float pitch) {
    AudioSource& source = car.Owner().Add<AudioSource>();
    source.clip = loop;
    source.loop = source.playOnEnable = true;
    source.volume = 0.16f;
    source.spatialBlend = 1;
    source.maxDistance = 32;

    auto& sound = car.Owner().Add<Civis::TrafficEngineSound>();
    sound.car = car;
    sound.source = source;
    // The lorry's pitch of 0.7 gives a range from 0.49 at idle to 0.91 at the top.
    sound.idlePitch = pitch * 0.7f;
    sound.topPitch = pitch * 1.3f;
}

TrafficCar& BuildVehicle(SceneObject& root, TrafficKind kind, const art::TrafficArt& art) {
    const VehicleTuning tuning = TuningOf(kind);
    root.SetName(tuning.name);
    root.SetLayer(Layer::Traffic);
    AddModel(root, art.body).maxDistance = kBodySight;
    AddWheels(root, art);
    AddHull(root, art.collisionBox);

    TrafficCar& car = kind == TrafficKind::ThreeWheeler ? root.Add<Civis::TrafficTukTuk>() : root.Add<TrafficCar>();
    car.carSetting.carPower = tuning.power;
    car.carSetting.limitSpeed = tuning.topSpeed;
    car.Configure();
    // Only x changes; height and z stay those of the second ray. With a hull side at 0.9, the rays
    // go to -1 and 1. Both come from `max.x`, so the collision box must reach equally far to the
    // left.
    const Vec3 corner{art.collisionBox.max.x + kRayClearance, car.mRayC2->LocalPosition().y,
                      car.mRayC2->LocalPosition().z};
    car.mRayC1->SetLocalPosition(corner * Vec3{-1, 1, 1});
    car.mRayC2->SetLocalPosition(corner);

    car.BreakLight = AddOverlay(root, "BrakeLights", art.brakeLights, kDetailSight);
    car.LightLeft = AddOverlay(root, "LeftIndicator", art.leftIndicator, kDetailSight);
    car.LightRight = AddOverlay(root, "RightIndicator", art.rightIndicator, kDetailSight);
    // The tyres give a little, so the road lies above the model's origin.
    const Vec3 road = kUp * car.shiftCentre.y;
    AddOverlay(root, "Shadow", art.shadow, kDetailSight).SetLocalPosition(road);
    // Drawn as far off as the body, 215, where the other overlays end at 90.
    AddOverlay(root, kLampGlowPrefix, art.nightLamps, kBodySight);
    root.Add<DayNightFollower>();
    return car;
}

}  // namespace

ObjectTemplate TrafficVehicleTemplate(TrafficKind kind, int color) {
    // Keeps a pointer to the art and no copy, so that art must outlive the template.
    return [kind, art = &art::TrafficVehicle(kind, color), loop = art::sounds::EngineLowLoop()](SceneObject& root) {
        AddEngineSound(BuildVehicle(root, kind, *art), loop, TuningOf(kind).enginePitch);
    };
}

std::vector<ObjectTemplate> TownVehicleTemplates() {
    using enum TrafficKind;
    std::vector<ObjectTemplate> templates;
    // A kind listed twice gets twice the templates. With 4 colours the list would hold 32, of
    // which 8 are hatchbacks and 4 are vans.
    for (const TrafficKind kind : {Hatchback, Hatchback, Saloon, Saloon, Van, Lorry, ThreeWheeler, ThreeWheeler}) {
        for (int color = 0; color < art::kTrafficColorCount; ++color) {
            templates.push_back(TrafficVehicleTemplate(kind, color));
        }
    }
    return templates;
}

}  // namespace busline
