#include "scenes/maps/town_scene.h"

#include <future>

#include "art/city/plan/terrain.h"
#include "art/city/textures/town_materials.h"
#include "art/city/town_art.h"
#include "engine/physics/collider.h"
#include "game/bus/reset/reset_point.h"
#include "game/shell/placement/spawn_point.h"
#include "game/shell/scene_names.h"
#include "scenes/maps/scenery_objects.h"
#include "scenes/vehicles/fuel_station.h"
#include "scenes/world/environment.h"

namespace busline {
namespace {

constexpr float kFogStart = 70;
constexpr float kFogEnd = 230;
constexpr float kOffRoadGrip = 0.8f;

/// What the worker thread hands to the builder.
struct PreparedTown {
    TownPtr town;
    art::TownArt art;
    art::TownMaterials materials;
    std::vector<SceneBuilder> features;
};

void AddGroundCollider(SceneObject& parent, const art::MapLayout& layout) {
    const Rect area = art::GroundArea(layout);
    SceneObject& ground = parent.AddChild("Ground", FromPlan(area.min));
    ground.SetLayer(Layer::Ground);
    HeightFieldCollider& field = ground.Add<HeightFieldCollider>();
    field.grip = kOffRoadGrip;
    field.spacing = art::kGroundStep;
    field.points = IVec2{area.Size() / art::kGroundStep} + 1;
    for (int z = 0; z < field.points.y; ++z) {
        for (int x = 0; x < field.points.x; ++x) {
            field.heights.push_back(art::GroundHeight(layout, area.min + Vec2(x, z) * art::kGroundStep));
        }
    }
}

void AddMarkers(Scene& scene, const art::RoadNetwork& network) {
    scene.Create("SpawnPoint", network.spawn.position, network.spawn.rotation).Add<SpawnPoint>();
    SceneObject& resets = scene.Create("ResetPoints");
    for (const Pose& pose : network.ResetMarkers()) {
        SceneObject& marker =
            resets.AddChild(fmt::format("SP {}", resets.Children().size()), pose.position, pose.rotation);
        marker.SetTag(kResetPointTag);
        marker.Add<ResetPoint>();
    }
    SceneObject& waypoints = scene.Create("WayPoints");
    for (const Vec3 point : network.Waypoints()) {
        waypoints.AddChild(fmt::format("WayPoint {}", waypoints.Children().size()), point).SetTag("WayPoint");
    }
}

void AddWater(Scene& scene, const art::TownArt& art) {
    SceneObject& water = scene.Create("Water");
    water.SetLayer(Layer::Water);
    AddModel(water, art.water).castsShadows = false;
    AddModel(water.AddChild("Surf"), art.surf).castsShadows = false;
}

void BuildTown(Scene& scene, const PreparedTown& prepared, TownCulling) {
    using art::Finish;
    const art::SceneryMaterials& day = prepared.materials.day;
    SceneObject& chunks = scene.Create("CityChunker");
    chunks.SetTag("Building");
    AddSceneryMeshes(chunks, prepared.art.cells, day, kFogEnd);
    AddWater(scene, prepared.art);

    SceneObject& colliders = scene.Create("Colliders");
    AddGroundCollider(colliders, prepared.town->layout);
    AddSceneryColliders(colliders, prepared.art.cells);
    AddMarkers(scene, prepared.town->network);
    for (const art::Plot& forecourt : prepared.art.forecourts) {
        AddFuelSales(scene.Create("FuelStation", forecourt.Center(), forecourt.pose.rotation),
                     {forecourt.width, 4, forecourt.depth});
    }

    AddEnvironment(scene, {.nightMaterials = {{day[Finish::Walls], prepared.materials.nightWalls},
                                              {day[Finish::Signs], prepared.materials.nightSigns}},
                           .wetMaterials = {day[Finish::Asphalt], day[Finish::Paving]},
                           .fogStart = kFogStart,
                           .fogEnd = kFogEnd,
                           .sunHeading = art::kTownSunHeading});
    for (const SceneBuilder& feature : prepared.features) feature(scene);
}

SceneRecipe TownRecipe(const char* sceneName, const char* fileName, TownCulling culling) {
    return {sceneName, SceneRecipe::Prepare([=](PrepareProgress& progress) {
                return PrepareTown(sceneName, art::MapLayout::Load(fileName), culling, progress);
            })};
}

}  // namespace

SceneBuilder PrepareTown(std::string sceneName, art::MapLayout layout, TownCulling culling, PrepareProgress& progress) {
    const auto town = std::make_shared<Town>(Town{std::move(sceneName), layout, art::RoadNetwork(layout)});
    auto materials = std::async(std::launch::async, [&] { return art::PaintTownMaterials(art::SignAtlas(layout)); });

    const auto prepared = std::make_shared<PreparedTown>(PreparedTown{town, art::BuildTownArt(layout, town->network)});
    progress = 0.5f;
    town->picture = MakeTexture(art::PaintTownPicture(layout, town->network, prepared->art), {.wrap = Wrap::Clamp});
    town->pictureArea = art::TownPictureArea(layout);
    PrepareEnvironment();
    progress = 0.7f;
    for (const TownFeature feature : TownFeatures()) prepared->features.push_back(feature(town));
    prepared->materials = materials.get();
    return [prepared, culling](Scene& scene) { BuildTown(scene, *prepared, culling); };
}

SceneRecipe CityMapRecipe() { return TownRecipe(kCityMap, "map1", TownCulling::ChunkGrid); }

}  // namespace busline
