/*
 * Turns a hill layout into an off-road scene in two phases. `PrepareHills` does the slow work
 * without a scene: it builds the road, the land and the art while another thread paints the
 * materials, and returns a builder that shares the result. `BuildHills` then creates what is seen,
 * what is driven on, the markers, the environment and the timed run. The road's centre line is the
 * common measure: the spawn, the resets, the end walls, the finish and its light are all poses
 * along it.
 */
#include "scenes/offroad/hill_scene.h"

#include <future>

#include "art/hills/hill_art.h"
#include "art/sounds/sounds.h"
#include "art/tools/painter.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/occluder.h"
#include "engine/render/particle_system.h"
#include "game/world/scenery/road_barrier_builder.h"
#include "game/world/scenery/scenery_animators.h"
#include "game/world/scenery/texture_motion.h"
#include "game/world/weather/day_night.h"
#include "scenes/maps/map_markers.h"
#include "scenes/maps/scenery_objects.h"
#include "scenes/offroad/offroad_run.h"
#include "scenes/world/environment.h"

namespace busline {
namespace {

using art::Finish;
using art::HillRoad;

constexpr float kFogStart = 90;
constexpr float kFogEnd = 620;
// Within the fog's range of 90 to 620, so props are already partly veiled where they stop being
// drawn.
constexpr float kPropSight = 380;
constexpr float kPeopleSight = 95;
constexpr float kGravelGrip = 0.7f;
constexpr float kWallHeight = 7;
constexpr float kWallThickness = 1;
constexpr float kResetSpacing = 25;
// Wider than the road by 2, so that a bus cannot pass beside it.
constexpr Vec3 kFinishGate{HillRoad::kWidth + 2, 6, 4};

// Members are initialised in the order in which they are declared, and each one is built from
// those before it: the road from the layout, the land from both, the art from all three. Keep that
// order. `materials` stays empty until `PrepareHills` fills it.
struct PreparedHills {
    explicit PreparedHills(art::HillLayout hills)
        : layout(std::move(hills)), road(layout), land(layout, road), art(BuildHillArt(layout, road, land)) {}

    art::HillLayout layout;
    HillRoad road;
    art::HillLand land;
    art::HillArt art;
    art::TownMaterials materials;
};

void AddGround(Scene& scene, const PreparedHills& hills) {
    SceneObject& colliders = scene.Create("Colliders");
    AddSceneryColliders(colliders, hills.art.land);
    // Must run before the ground gets its collider: it changes every collider under the object,
    // and the height field is to keep its own grip.
    for (Collider* road : colliders.GetAllInChildren<Collider>()) road->grip = kGravelGrip;

    SceneObject& ground = colliders.AddChild("Ground", FromPlan(hills.land.PlaceOf({0, 0})));
    ground.SetLayer(Layer::Ground);
    HeightFieldCollider& field = ground.Add<HeightFieldCollider>();
    field.spacing = art::HillLand::kStep;
    field.points = hills.land.Points();
    // Goes row by row with x running fastest. With 100 points across, i = 250 is the sample (50,
    // 2). The occluder is given the same list with the same counts, so the order must suit both.
    for (int i = 0; i < field.points.x * field.points.y; ++i)
        field.heights.push_back(hills.land.At(IVec2{i % field.points.x, i / field.points.x}).height);
    // The land is drawn through the same points, so what lies behind a hill is not drawn at all.
    ground.Add<Occluder>().ground = {hills.land.PlaceOf({0, 0}), field.spacing, field.points, field.heights};
}

/// Walls that are set off from the centre line part at every joint on the outside of a bend, and a bus that scrapes
/// along them catches there. So each edge has a path of its own, with its two walls back to back.
void AddBarrier(Scene& scene, const art::Path& edge) {
    // The walls start this far below the edge, so that no gap opens beneath them where the ground
    // dips between two points.
    constexpr float kSunk = 1;
    SceneObject& object = scene.Create("RoadBarrier");
    for (const Vec3 point : edge.Points()) object.AddChild("PathPoint", point - kUp * kSunk);
    auto& builder = object.Add<RoadBarrierBuilder>();
    builder.roadWidth = 0;
    builder.thickness = kWallThickness;
    builder.shoulder = kWallThickness / 2;
    builder.height = kWallHeight;
    builder.barrierLayer = "IgnoreRaycast";  // So that cameras and wheels pass through them.
    // Called once the points and all the settings are in place, because the walls are built from
    // them.
    builder.SetUp();
}

void FenceRoad(Scene& scene, const HillRoad& road) {
    const art::Path center(road.BarrierPath());
    // The path runs one wall's thickness outside the road. With two walls back to back on it, the
    // inner face lies right at the road's edge.
    for (const float side : {-1.0f, 1.0f})
        AddBarrier(scene, center.Beside(side * (HillRoad::kWidth / 2 + kWallThickness)));
    for (const float end : {0.0f, road.center.Length()}) {
        const Pose pose = road.center.PoseAt(end);
        SceneObject& wall = scene.Create("RoadEnd", pose.position, pose.rotation);
        wall.SetLayer(Layer::Buildings);
        // The box is centred on the road's surface, so half of its 14 m is below ground and 7 m
        // stand above it, as high as `kWallHeight`.
        wall.Add<BoxCollider>().size = {2 * HillRoad::kWidth, 2 * kWallHeight, kWallThickness};
    }
}

/// Short of the finish, so that no reset jumps the line.
std::vector<Pose> ResetMarkers(const HillRoad& road) {
    // Starts at half the spawn's distance, so the first marker lies behind the place where the bus
    // begins.
    return road.center.Slice(HillRoad::kSpawn / 2, road.FinishLine()).Every(kResetSpacing);
}

// The pose is relative to the parent, which lets a rotor be placed on its tower. The object is
// returned so that the caller can add what moves it.
SceneObject& Place(SceneObject& parent, const char* name, const art::HillArt::Placed& placed) {
    SceneObject& object = parent.AddChild(name, placed.pose.position, placed.pose.rotation);
    AddModel(object, placed.model).castsShadows = false;
    return object;
}

void AddFlow(SceneObject& object, Vec2 speed) {
    WaterFlow& flow = object.Add<WaterFlow>();
    flow.scrollSpeedX = speed.x;
    flow.scrollSpeedY = speed.y;
}

void AddSpray(SceneObject& object) {
    auto& mist = object.Add<ParticleSystem>();
    mist.material = MakeMaterial({.name = "Mist", .texture = art::SoftSpot(), .blend = Blend::Alpha});
    // Each puff lives 2 to 3 s, so about 14 to 21 are in the air at once.
    mist.rate = 7;
    mist.boxSize = {11, 1, 3};
    mist.direction = kUp;
    mist.spread = 55;
    mist.lifetime = {2, 3};
    mist.speed = {1, 2.5f};
    mist.size = {6, 10};
    // Fades each puff in over the first fifth of its life and out over the rest, so none pops up
    // or vanishes. One that lives 2.5 s is densest at 0.5 s.
    mist.alphaOverLife = Curve::Linear({{0, 0}, {0.2f, 0.75f}, {1, 0}});

    auto& roar = object.Add<AudioSource>();
    roar.clip = art::sounds::HeavyRainLoop();
    // Played slower and deeper, the loop of rain passes for the roar of falling water.
    roar.pitch = 0.6f;
    roar.loop = roar.playOnEnable = true;
    roar.spatialBlend = 1;
    roar.minDistance = 35;
    roar.maxDistance = 150;
}

void AddWaters(Scene& scene, const art::HillArt& art) {
    SceneObject& waters = scene.Create("Water");
    waters.SetLayer(Layer::Water);
    // The river and the falls have an empty pose: their models are already in the coordinates of
    // the scene, whereas lakes and sandbars bring poses of their own.
    AddFlow(Place(waters, "River", {{}, art.river}), {0, -0.22f});
    AddFlow(Place(waters, "Falls", {{}, art.falls}), {0, -0.6f});
    for (const Vec3 foot : art.feetOfFalls) AddSpray(waters.AddChild("Spray", foot));
    for (const art::HillArt::Placed& lake : art.lakes) {
        auto& waves = Place(waters, "Lake", lake).Add<WaterWaves>();
        waves.waveHeight = 0.1f;
        waves.waveFrequency = 0.25f;
    }
    for (const art::HillArt::Placed& sandbar : art.sandbars) {
        auto& ridges = Place(waters, "Sandbar", sandbar).Add<CurveSandPlane>();
        ridges.curveStrength = 0.25f;
        ridges.curveFrequency = 0.6f;
    }
}

void AddTurbines(Scene& scene, const PreparedHills& hills) {
    constexpr float kWindHeading = 70;
    const art::TurbineArt turbine = art::WindTurbine();
    SceneObject& farm = scene.Create("Turbines");
    // Seeded by the layout, so the same hills get the same rotors. Each has its own starting angle
    // and speed, so that they do not turn in step.
    Rng rng(hills.layout.seed);
    for (const Vec2 place : hills.layout.turbines) {
        SceneObject& tower = Place(farm, "Turbine", {{hills.land.On(place), Yaw(kWindHeading)}, turbine.tower});
        // A child of the tower, so the hub is given in the tower's space and the rotor faces the
        // wind with it.
        SceneObject& rotor = Place(tower, "Rotor", {{turbine.hub, Euler(0, 0, rng.Range(0, 120))}, turbine.rotor});
        rotor.Add<WindTurbineRotator>().rotationSpeed = rng.Range(55, 75);
    }
}

void AddPeople(Scene& scene, const art::HillArt& art) {
    SceneObject& people = scene.Create("People");
    people.SetLayer(Layer::People);
    for (const art::HillArt::Placed& person : art.people)
        Place(people, "Person", person).Get<MeshRenderer>()->maxDistance = kPeopleSight;
}

/// Shines on the finish line at night.
void AddFinishLight(SceneObject& scenery, const HillRoad& road) {
    // In the frame of the finish line: 6.4 m up and 1 m before it. A pitch of 90 would point
    // straight down; 125 tilts the beam 35 degrees further, back towards the bus that is coming.
    const Pose lamp = road.center.PoseAt(road.FinishLine()) * Pose{{0, 6.4f, -1}, Euler(125, 0, 0)};
    SceneObject& object = scenery.AddChild("Finish_Spot_Light", lamp.position, lamp.rotation);
    Light& light = object.Add<Light>();
    light.range = 22;
    light.spotAngle = 95;
    light.intensity = 2;
    object.Add<SpotlightColorChanger>().spotLight = light;
}

void BuildHills(Scene& scene, const PreparedHills& hills) {
    const art::SceneryMaterials& day = hills.materials.day;
    // The mountains are the horizon, so they are never switched off.
    AddSceneryMeshes(scene.Create("Land"), hills.art.land, day, kFloatMax);
    SceneObject& scenery = scene.Create("Scenery");
    scenery.SetTag(kBuildingTag);
    AddSceneryMeshes(scenery, hills.art.props, day, kPropSight);
    AddFinishLight(scenery, hills.road);
    AddWaters(scene, hills.art);
    AddTurbines(scene, hills);
    AddPeople(scene, hills.art);

    AddGround(scene, hills);
    FenceRoad(scene, hills.road);
    AddBusMarkers(scene, hills.road.center.PoseAt(HillRoad::kSpawn), ResetMarkers(hills.road));
    // The pairs name the same day materials that the meshes above were given, each with the one to
    // use at night.
    AddEnvironment(scene, {.nightMaterials = {{day[Finish::Walls], hills.materials.nightWalls},
                                              {day[Finish::Signs], hills.materials.nightSigns}},
                           .wetMaterials = {day[Finish::Asphalt]},
                           .fogStart = kFogStart,
                           .fogEnd = kFogEnd});
    // The inner call runs first: the run is created at the finish, and the clock is then given
    // what it returns.
    AddOffroadClock(scene, AddOffroadRun(scene, hills.road.center.PoseAt(hills.road.FinishLine()), kFinishGate));
}

}  // namespace

SceneBuilder PrepareHills(art::HillLayout layout, art::HillTextures textures, PrepareProgress& progress) {
    // The textures are moved to the other thread and the layout stays on this one, so the two
    // tasks share no data here.
    auto materials = std::async(std::launch::async, art::PaintHillMaterials, std::move(textures));
    const auto hills = std::make_shared<PreparedHills>(std::move(layout));
    progress = 0.6f;
    PrepareEnvironment();
    // Waits for the painting to end, and passes on an exception thrown there. It must come before
    // the builder is returned, as `BuildHills` reads the materials.
    hills->materials = materials.get();
    // Copies of the builder share one set of hills, which lives as long as the last of them.
    return [hills](Scene& scene) { BuildHills(scene, *hills); };
}

}  // namespace busline
