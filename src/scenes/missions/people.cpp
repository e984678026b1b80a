/*
 * Makes the people of a town and the points where they appear. A template for each look builds the
 * same kind of animated figure, then adds the component that makes it a passenger or a pedestrian.
 * Spawners receive these templates, and the points are marked with tags. The strolls and the art
 * are prepared before there is a scene; the builder that is returned only creates objects from
 * them.
 */
#include "scenes/missions/people.h"

#include "art/people/people.h"
#include "engine/render/posed_model.h"
#include "game/bus/player_bus.h"
#include "game/missions/career/mission_manager.h"
#include "game/missions/crowds/bus_stop_trigger.h"
#include "game/missions/crowds/city_people_manager.h"
#include "game/missions/crowds/pedestrian_walker.h"
#include "game/missions/passengers/bus_stop_passenger_spawner.h"
#include "game/missions/passengers/passenger_boarding_controller.h"

namespace busline {
namespace {

constexpr float kStrideLength = 1.35f;
/// Far enough off that nobody is seen to appear.
constexpr float kSpawnDistance = 85;
// Beyond the spawn distance by 10 m, so a person near the limit does not come and go with every
// small change of distance.
constexpr float kDespawnDistance = 95;
constexpr int kMostPedestrians = 36;
constexpr float kPedestrianSpacing = 22;
constexpr float kStrollLength = 14;
constexpr float kPlatformClearance = 16;

constexpr const char* kPassengerPointTag = "PassengerPoint";
/// On the platform, as (x, z), within a hold's walk of the front door of any bus, which stops at x from 1 to -3.
constexpr Vec2 kPassengerPlaces[]{{0.6f, -0.1f},   {0, -0.7f},  {-0.7f, -0.1f},
                                  {-1.3f, -0.65f}, {-2, -0.6f}, {-2.6f, -0.1f}};
constexpr Vec2 kCrowdPlace{-2.9f, 0.3f};

/// A pace of each look's own, so that a group spreads out as it walks.
float PaceOf(int look, float slowest, float fastest) {
    // The look is the seed, so the same look has the same pace each time it is built.
    return Rng(static_cast<uint64_t>(look)).Range(slowest, fastest);
}

void BuildPerson(SceneObject& root, int look, float pace) {
    const art::PersonArt& art = art::Person(look);
    root.SetName(fmt::format("Person {}", look));
    root.SetLayer(Layer::People);
    SceneObject& figure = root.AddChild("Figure");
    PosedModel& posed = figure.Add<PosedModel>();
    posed.still = art.body;
    // Hangs on the root and not on the figure, so moving the figure leaves the shadow on the
    // ground.
    AddModel(root.AddChild("Shadow"), art.shadow).castsShadows = false;

    PersonAnimator& animator = root.Add<PersonAnimator>();
    animator.figure = figure;
    // Ties the legs to the speed over the ground, so that the feet do not slide: at 1.5 m/s this
    // is 1.5 / 1.35, about 1.1 strides a second. The walking component must therefore get the same
    // pace.
    animator.stridesPerSecond = pace / kStrideLength;
    for (const art::LimbArt& limb : art.limbs) {
        SceneObject& joint = figure.AddChild("Limb", limb.pivot);
        posed.parts.push_back({joint, limb.model});
        // The size is read before the limb is added, so limbs 0 and 1 count as arms and the rest
        // do not. The art must list its arms first.
        animator.limbs.push_back({.joint = joint, .swing = limb.swing, .isArm = animator.limbs.size() < 2});
    }
    // Comes after the loop, once `parts` holds all the limbs.
    AddModel(figure, posed.Posed());
}

void BuildPassenger(SceneObject& root, int look) {
    const float pace = PaceOf(look, 1.45f, 1.7f);
    BuildPerson(root, look, pace);
    root.Add<PassengerBoardingController>().walkSpeed = pace;
}

void BuildPedestrian(SceneObject& root, int look) {
    const float pace = PaceOf(look, 1, 1.5f);
    BuildPerson(root, look, pace);
    PedestrianWalker& walker = root.Add<PedestrianWalker>();
    walker.speed = pace;
    root.Add<Stroller>().walker = walker;
}

std::vector<ObjectTemplate> TemplatesOf(void (*build)(SceneObject&, int)) {
    std::vector<ObjectTemplate> templates;
    for (int look = 0; look < art::kPersonLookCount; ++look) {
        // The result is dropped: the call has the art made now and not when the first person of
        // this look is spawned.
        art::Person(look);
        templates.push_back([=](SceneObject& root) { build(root, look); });
    }
    return templates;
}

struct Stroll {
    Vec3 from;
    Vec3 to;
};

/// Straight stretches of pavement away from the stops and the railway.
std::vector<Stroll> PlanStrolls(const Town& town) {
    // Tests only the middle of a stroll. Its ends are at most 7 m from there, so they stay at
    // least 9 m from a platform (16 - 7) and 7 m from the rails (14 - 7).
    const auto isClear = [&](Vec3 place) {
        const auto isNear = [&](const auto& stop) {
            return Distance(stop.platform.position, place) < kPlatformClearance;
        };
        const bool isOnRails = town.layout.railwayZ && std::abs(place.z - *town.layout.railwayZ) < kStrollLength;
        return !isOnRails && std::ranges::none_of(town.network.stops, isNear);
    };
    // Seeded by the town, so the same town has the same strolls each time.
    Rng rng(town.layout.seed);
    std::vector<Stroll> strolls;
    for (const art::Path& pavement : town.network.Pavements()) {
        // Moves on by 11 to 33 m, so strolls overlap where a step is shorter than 14 m. A pavement
        // of 14 m or less gets none.
        for (float along = 0; along + kStrollLength < pavement.Length();
             along += kPedestrianSpacing * rng.Range(0.5f, 1.5f)) {
            Stroll stroll{pavement.PointAt(along), pavement.PointAt(along + kStrollLength)};
            const Vec3 middle = Lerp(stroll.from, stroll.to, 0.5f);
            // On a bend the middle of the path lies off the middle of the straight line. With a
            // radius of 50 m that is about 0.49 m (14² / 400), so the stretch is dropped; with 70
            // m it is 0.35 m and is kept.
            const bool isStraight = Distance(middle, pavement.PointAt(along + kStrollLength / 2)) < 0.4f;
            // Drawn for rejected stretches as well, so a change to the tests does not alter the
            // strolls that remain.
            if (rng.Chance(0.5f)) std::swap(stroll.from, stroll.to);
            if (isStraight && isClear(middle)) strolls.push_back(stroll);
        }
    }
    return strolls;
}

void Populate(PeopleSpawner& spawner, std::vector<ObjectTemplate> templates) {
    spawner.personPrefabs = std::move(templates);
    spawner.spawnDistance = kSpawnDistance;
    spawner.despawnDistance = kDespawnDistance;
}

void AddPedestrians(Scene& scene, const std::vector<Stroll>& strolls) {
    SceneObject& points = scene.Create("CitySpawns");
    for (const Stroll& stroll : strolls) {
        SceneObject& point = points.AddChild("CitySpawn", stroll.from, Yaw(Heading(stroll.to - stroll.from)));
        point.SetTag(kCitySpawnTag);
        // `stroll.to` is a place in the town, not an offset from the point, so it is set as a
        // position after the child is made.
        point.AddChild("StrollEnd").SetPosition(stroll.to);
    }
    auto& pedestrians = scene.Create("CityPeople").Add<CityPeopleManager>();
    Populate(pedestrians, PedestrianTemplates());
    pedestrians.maxActivePeople = kMostPedestrians;
}

void AddCrowds(Scene& scene) {
    SceneObject& object = scene.Create("BusStopCrowds");
    auto& crowds = object.Add<busStopPeoples>();
    Populate(crowds, PassengerTemplates());
    // Free driving has no mission whose start they could wait for.
    crowds.waitForMissionStart = kDisableMissions.Get() != 1;
    // The bus outlives the town, so the town brings the trigger that needs its crowds.
    object.Add<BusStopTrigger>().busTransform = FindPlayerBus();
}

}  // namespace

std::vector<ObjectTemplate> PassengerTemplates() { return TemplatesOf(BuildPassenger); }

std::vector<ObjectTemplate> PedestrianTemplates() { return TemplatesOf(BuildPedestrian); }

void AddStopPeople(SceneObject& stop, const Pose& platform) {
    const auto addPoint = [&](const char* tag, Vec2 place) {
        SceneObject& point = stop.AddChild(fmt::format("{} {}", stop.Name(), tag));
        // The places are relative to the platform, so one list serves stops that face any way.
        point.SetPose(platform * Pose{FromPlan(place)});
        point.SetTag(tag);
    };
    addPoint(kStopPeopleTag, kCrowdPlace);
    for (const Vec2 place : kPassengerPlaces) addPoint(kPassengerPointTag, place);

    stop.Add<BusStopPassengers>();
    auto& spawner = stop.Add<BusStopPassengerSpawner>();
    spawner.passengerPrefabs = PassengerTemplates();
    // Must be the tag given to the points above, and not that of the crowd's place.
    spawner.spawnPointTag = kPassengerPointTag;
    spawner.spawnHeightOffset = 0;
    spawner.randomPositionOffset = 0.2f;
}

SceneBuilder PrepareTownPeople(const TownPtr& town) {
    // `AddCrowds` asks for these only while the scene is built, so their art is made here
    // beforehand. Pedestrians use the same looks, so this covers them too.
    PassengerTemplates();
    // The strolls are planned now and kept in the builder, which does not hold the town.
    return [strolls = PlanStrolls(*town)](Scene& scene) {
        AddCrowds(scene);
        AddPedestrians(scene, strolls);
    };
}

}  // namespace busline
