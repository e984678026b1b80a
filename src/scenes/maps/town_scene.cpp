/*
 * Turns a map layout into a drivable town in two steps. Preparation generates the art, paints the
 * textures and gathers everything in one shared `PreparedTown`; the builder it returns later puts
 * that into a scene. Scenery inside the layout's pieces is left out of the town and generated
 * separately, as a template that borrows the loaded town's materials through `TownLook`. Both
 * sides sort cells and batches by the same two tests, so what is left out of the town turns up in
 * its piece.
 */
#include "scenes/maps/town_scene.h"

#include <future>

#include "art/city/plan/terrain.h"
#include "art/city/textures/town_materials.h"
#include "art/city/town_art.h"
#include "engine/core/find.h"
#include "engine/physics/collider.h"
#include "game/missions/guidance/waypoint_graph.h"
#include "game/shell/chunks/chunk_authoring.h"
#include "game/shell/chunks/chunk_loader.h"
#include "game/shell/chunks/city_chunk_manager.h"
#include "game/shell/scene_names.h"
#include "game/world/scenery/texture_motion.h"
#include "game/world/weather/day_night.h"
#include "scenes/maps/map_markers.h"
#include "scenes/maps/scenery_objects.h"
#include "scenes/vehicles/fuel_station.h"
#include "scenes/world/environment.h"

namespace busline {
namespace {

constexpr float kFogStart = 70;
constexpr float kFogEnd = 230;
/// Scenery this near the bus is always on: as far as a camera that swings around the bus can see.
constexpr float kAlwaysOn = kFogEnd + 25;
constexpr float kOffRoadGrip = 0.8f;

/// What the worker thread hands to the builder.
struct PreparedTown {
    // Filled in stages by `PrepareTown`: the town and its art first, then the features, the
    // materials last. The builder shares ownership, so all of it lives as long as the builder
    // does.
    TownPtr town;
    art::TownArt art;
    art::TownMaterials materials;
    std::vector<SceneBuilder> features;
};

/// Lends the town's materials to the pieces that are loaded later.
class TownLook : public Component {
public:
    art::SceneryMaterials materials;
};

/// A piece holds what stands on the land. The land itself, and everything solid, stays with the town.
bool BelongsToPiece(const art::SceneryCell::Batch& batch) {
    // Relies on the order of the `Finish` values: the run from `Asphalt` to `Markings` stays with
    // the town, and whatever comes before or after it goes to the piece. A new finish changes
    // sides with its place in the enum.
    return batch.finish < art::Finish::Asphalt || batch.finish > art::Finish::Markings;
}

void RemovePieces(std::vector<art::SceneryCell>& cells, const art::MapLayout& layout) {
    for (art::SceneryCell& cell : cells) {
        // The cell's centre alone decides, so a cell that straddles a piece's edge is not split.
        // `PrepareTownPiece` asks the same question; if the two differed, scenery would be missing
        // or drawn twice.
        const auto holdsCell = [&](const art::MapLayout::Piece& piece) { return piece.area.Contains(cell.Center()); };
        if (std::ranges::any_of(layout.pieces, holdsCell)) std::erase_if(cell.batches, BelongsToPiece);
    }
}

void AddChunkGrid(SceneObject& chunks) {
    // Measures what already stands under `chunks`, so the meshes have to be added before this
    // runs.
    const Vec3 extent = ChunkLoader::CalculateChunkBounds(chunks).Size();
    CityChunker& grid = chunks.Add<CityChunker>();
    grid.cityRoot = chunks;
    // Rounded up so that a partly filled last chunk counts: an extent of 2.3 chunks gives a grid
    // of 3.
    grid.gridX = CeilToInt(extent.x / kSceneryChunkSize);
    grid.gridZ = CeilToInt(extent.z / kSceneryChunkSize);

    ChunkLoader& loader = chunks.GetScene().Create("ChunkLoader").Add<ChunkLoader>();
    loader.criticalRadius = kAlwaysOn;
    loader.forwardLoadDistance = kAlwaysOn + kSceneryChunkSize;
    // Half a chunk beyond the critical radius of 230 + 25 = 255, which leaves a margin between the
    // two distances.
    loader.maxUnloadDistance = kAlwaysOn + kSceneryChunkSize / 2;
}

void AddRadiusCulling(SceneObject& chunks) {
    CityChunkManager& manager = chunks.GetScene().Create("CityChunkManager").Add<CityChunkManager>();
    manager.cityParent = chunks;
    manager.SetRadius(kAlwaysOn, kAlwaysOn + kSceneryChunkSize / 2);
}

void AddGroundCollider(SceneObject& parent, const art::MapLayout& layout) {
    const Rect area = art::GroundArea(layout);
    // The object stands at the area's lowest corner, and the heights below are sampled from that
    // same corner. Moving one without the other would shift the ground against the scenery.
    SceneObject& ground = parent.AddChild("Ground", FromPlan(area.min));
    ground.SetLayer(Layer::Ground);
    HeightFieldCollider& field = ground.Add<HeightFieldCollider>();
    field.grip = kOffRoadGrip;
    field.spacing = art::kGroundStep;
    // One more point than steps, because both edges need one: 10 steps take 11 points.
    field.points = IVec2{area.Size() / art::kGroundStep} + 1;
    for (int z = 0; z < field.points.y; ++z) {
        for (int x = 0; x < field.points.x; ++x) {
            // Stored row by row along x, so the point (x, z) is at `z * points.x + x`. With 11
            // points in a row, (3, 2) is number 25.
            field.heights.push_back(art::GroundHeight(layout, area.min + Vec2(x, z) * art::kGroundStep));
        }
    }
}

void AddMarkers(Scene& scene, const art::RoadNetwork& network) {
    AddBusMarkers(scene, network.spawn, network.ResetMarkers());
    SceneObject& waypoints = scene.Create("WayPoints");
    for (const Vec3 point : network.Waypoints()) {
        // The name is formed before the child is added, so the numbers start at 0 and follow the
        // network's order.
        waypoints.AddChild(fmt::format("WayPoint {}", waypoints.Children().size()), point).SetTag(kWaypointTag);
    }
}

void AddWater(Scene& scene, const art::TownArt& art) {
    SceneObject& water = scene.Create("Water");
    water.SetLayer(Layer::Water);
    AddModel(water, art.water).castsShadows = false;
    WaterFlow& flow = water.Add<WaterFlow>();
    flow.scrollSpeedX = 0.012f;
    flow.scrollSpeedY = -0.025f;

    SceneObject& surf = water.AddChild("Surf");
    AddModel(surf, art.surf).castsShadows = false;
    AlbedoYOffsetPingPong& swell = surf.Add<AlbedoYOffsetPingPong>();
    swell.speed = 0.16f;
    swell.maxY = 0.6f;
}

void AddParkedVehicles(Scene& scene, const art::TownArt& art) {
    // Parked vehicles are not under the object that is handed to the culling, so each model has
    // its own limit, well short of the fog's end.
    constexpr float kSight = 110;
    SceneObject& vehicles = scene.Create("ParkedVehicles");
    vehicles.SetLayer(Layer::Props);
    for (const auto& [pose, model] : art.parked) {
        AddModel(vehicles.AddChild("Parked", pose.position, pose.rotation), model).maxDistance = kSight;
    }
}

void BuildTown(Scene& scene, const PreparedTown& prepared, TownCulling culling) {
    using art::Finish;
    const art::SceneryMaterials& day = prepared.materials.day;
    SceneObject& chunks = scene.Create("CityChunker");
    chunks.SetTag(kBuildingTag);
    chunks.Add<TownLook>().materials = day;
    // Comes before the culling is set up, since the chunk grid takes its size from these meshes.
    AddSceneryMeshes(chunks, prepared.art.cells, day, kFogEnd);
    (culling == TownCulling::ChunkGrid ? AddChunkGrid : AddRadiusCulling)(chunks);
    AddWater(scene, prepared.art);
    AddParkedVehicles(scene, prepared.art);

    SceneObject& colliders = scene.Create("Colliders");
    AddGroundCollider(colliders, prepared.town->layout);
    AddSceneryColliders(colliders, prepared.art.cells);
    AddMarkers(scene, prepared.town->network);
    for (const art::Plot& forecourt : prepared.art.forecourts) {
        AddFuelSales(scene.Create("FuelStation", forecourt.Center(), forecourt.pose.rotation),
                     {forecourt.width, 4, forecourt.depth});
    }

    // The night and wet materials are looked up by the same day materials that the scenery meshes
    // were given above.
    AddEnvironment(scene, {.nightMaterials = {{day[Finish::Walls], prepared.materials.nightWalls},
                                              {day[Finish::Signs], prepared.materials.nightSigns}},
                           .wetMaterials = {day[Finish::Asphalt], day[Finish::Paving]},
                           .fogStart = kFogStart,
                           .fogEnd = kFogEnd,
                           .sunHeading = art::kTownSunHeading});
    // Features run last, when the rest of the town is already in the scene.
    for (const SceneBuilder& feature : prepared.features) feature(scene);
}

SceneRecipe TownRecipe(const char* sceneName, const char* fileName, TownCulling culling) {
    // The layout is loaded during preparation, not when the recipe is made. The lambda copies the
    // two pointers but not their characters, so both strings must outlive the recipe.
    return {sceneName, SceneRecipe::Prepare([=](PrepareProgress& progress) {
                return PrepareTown(sceneName, art::MapLayout::Load(fileName), culling, progress);
            })};
}

}  // namespace

SceneBuilder PrepareTown(std::string sceneName, art::MapLayout layout, TownCulling culling, PrepareProgress& progress,
                         std::optional<art::TownTextures> textures) {
    // The layout is copied, not moved, because the painting thread and the steps below go on
    // reading it.
    const auto town = std::make_shared<Town>(Town{std::move(sceneName), layout, art::RoadNetwork(layout)});
    // Paints beside the generation of the art. The task refers to this function's parameters,
    // which is sound because the future of `std::async` waits in its destructor, even when an
    // exception leaves the function early. It takes only the signs from `textures`; the street map
    // is left for this thread.
    auto materials = std::async(std::launch::async, [&] {
        return art::PaintTownMaterials(textures ? std::move(textures->signs) : art::SignAtlas(layout).Paint());
    });

    const auto prepared = std::make_shared<PreparedTown>(PreparedTown{town, art::BuildTownArt(layout, town->network)});
    RemovePieces(prepared->art.cells, layout);
    progress = 0.5f;
    Bitmap streetMap =
        textures ? std::move(textures->streetMap) : art::PaintTownPicture(layout, town->network, prepared->art);
    town->picture = MakeTexture(std::move(streetMap), {.wrap = Wrap::Clamp, .keepsPixels = false});
    town->pictureArea = art::TownPictureArea(layout);
    PrepareEnvironment();
    progress = 0.7f;
    // The features receive the town itself, so its picture and picture area are set before this
    // loop.
    for (const TownFeature feature : TownFeatures()) prepared->features.push_back(feature(town));
    // Waits for the painting to finish and rethrows here whatever it threw.
    prepared->materials = materials.get();
    return [prepared, culling](Scene& scene) { BuildTown(scene, *prepared, culling); };
}

ObjectTemplate PrepareTownPiece(const art::MapLayout& layout, std::string_view key) {
    const auto piece = std::ranges::find(layout.pieces, key, &art::MapLayout::Piece::key);
    // An unknown key fails here, before the costly generation.
    if (piece == layout.pieces.end()) throw std::runtime_error(fmt::format("the layout has no piece '{}'", key));

    std::vector<art::SceneryCell> cells = art::BuildTownArt(layout, art::RoadNetwork(layout)).cells;
    // The whole town is generated and then cut down to the piece, with the complement of what
    // `RemovePieces` takes away.
    std::erase_if(cells, [&](const art::SceneryCell& cell) { return !piece->area.Contains(cell.Center()); });
    for (art::SceneryCell& cell : cells) std::erase_if(cell.batches, std::not_fn(BelongsToPiece));
    // Captures the cells and the name by value, so the template does not depend on `layout` after
    // this function returns.
    return [cells = std::move(cells), name = piece->key](SceneObject& root) {
        root.SetName(name);
        root.SetTag(kBuildingTag);
        root.Add<DayNightFollower>();
        // Without a loaded town there are no materials to borrow, and the root stays without
        // meshes.
        if (const TownLook* look = FindFirst<TownLook>()) AddSceneryMeshes(root, cells, look->materials, kFogEnd);
    };
}

std::vector<SceneRecipe> TownRecipes() {
    std::vector<SceneRecipe> towns;
    for (const PlayableMap& map : kPlayableMaps) {
        // Downloaded maps get no recipe here.
        if (map.isDownloaded) continue;
        towns.push_back(
            TownRecipe(map.scene, map.source, map.streamsByChunk ? TownCulling::ChunkGrid : TownCulling::Radius));
    }
    return towns;
}

}  // namespace busline
