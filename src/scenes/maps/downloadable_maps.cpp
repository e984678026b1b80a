/*
 * Turns downloaded map content into scenes and pieces. Each loader parses the asset's layout and
 * prepares what it needs, then returns a builder or template that makes the objects later. Only
 * the streamed town gets a map manager, along with a load zone and an unload zone for each piece,
 * which refer to the piece by its key.
 */
#include "scenes/maps/downloadable_maps.h"

#include "engine/content/content.h"
#include "game/shell/streaming/map_manager.h"
#include "game/shell/streaming/streaming_triggers.h"
#include "scenes/maps/town_scene.h"
#include "scenes/offroad/hill_scene.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/volumes.h"

namespace busline {
namespace {

constexpr int kPanelSortOrder = 300;

// The plan is flat, so the trigger gets a fixed height. The zone is returned for the caller to set
// its piece's key.
template <class Zone>
Zone& AddZone(Scene& scene, std::string name, Rect area) {
    constexpr float kHeight = 100;
    SceneObject& object = scene.Create(std::move(name), FromPlan(area.Center()));
    AddTriggerAround(object, FromPlan(area.Size(), kHeight));
    return object.Add<Zone>();
}

SceneBuilder PrepareStreamedTown(const ContentAsset& asset, PrepareProgress& progress) {
    const art::MapLayout layout = art::MapLayout::Parse(asset.Data());
    // The layout is gone by the time the builder runs, so the builder keeps its own copy of the
    // pieces.
    return [buildTown = PrepareTown(asset.name, layout, TownCulling::Radius, progress, art::ReadTownTextures(asset)),
            pieces = layout.pieces](Scene& scene) {
        buildTown(scene);
        AddMapManager(scene);
        for (const art::MapLayout::Piece& piece : pieces) {
            AddZone<LoadZone>(scene, "Load " + piece.key, piece.loadZone).mapToLoad = piece.key;
            AddZone<UnloadZone>(scene, "Unload " + piece.key, piece.unloadZone).mapToUnload = piece.key;
        }
    };
}

SceneBuilder PrepareHillRoad(const ContentAsset& asset, PrepareProgress& progress) {
    return PrepareHills(art::HillLayout::Parse(asset.Data()), art::ReadHillTextures(asset), progress);
}

ObjectTemplate PreparePiece(const ContentAsset& asset, PrepareProgress&) {
    return PrepareTownPiece(art::MapLayout::Parse(asset.Data()), asset.key);
}

}  // namespace

void RegisterMapLoaders() {
    Content::RegisterSceneLoader(art::kTownContent, PrepareStreamedTown);
    Content::RegisterSceneLoader(art::kHillRoadContent, PrepareHillRoad);
    Content::RegisterTemplateLoader("town-piece", PreparePiece);
}

MapManager& AddMapManager(Scene& scene) {
    auto& manager = scene.Create("MapManager").Add<MapManager>();
    manager.initialMapKey.clear();
    // The panel starts hidden, and the manager is given both it and the bar inside it.
    auto modal = ui::Modal(ui::Canvas(scene, "Streaming Canvas", kPanelSortOrder), "StreamingPanel").Hidden();
    auto panel = ui::Panel(modal, {.size = {720, 0}});
    ui::Body(panel, "STREAMING_ROAD_AHEAD");
    manager.loadingPanel = modal;
    manager.loadingBar = ui::LoadingBar(panel);
    return manager;
}

}  // namespace busline
