/*
 * Sets up the exhibits for streaming, downloads and level changes. Each builder creates the game's
 * own loader components in the stand's scene, fills in their keys and references, and leaves them
 * to be set off by gates or by buttons. The self-test also has a small view component that carries
 * the tester's report to a label.
 */
#include "art/workshop/test_ground.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/diagnostics/map_downloader_tester.h"
#include "game/shell/levels/game_manager.h"
#include "game/shell/levels/level_switch.h"
#include "game/shell/streaming/content_loaders.h"
#include "game/shell/streaming/map_downloader.h"
#include "game/shell/streaming/map_manager.h"
#include "game/shell/streaming/streaming_triggers.h"
#include "scenes/maps/downloadable_maps.h"
#include "scenes/workshop/exhibits/exhibits.h"
#include "scenes/workshop/simple_bus.h"

namespace busline::workshop {
namespace {

/// Keeps a label in step with the tester's report.
class ReportView : public Component {
public:
    Ref<MapDownloaderTester> tester;
    Ref<Label> label;

private:
    // Copies the report in the late update, so text written earlier in the frame shows in that
    // same frame. Both references must be set before the first such call; `BuildSelfTest` sets
    // them right after adding the component.
    void OnLateFrame() override { label->text = tester->testResults; }
};

SceneObject& AddContainer(Scene& scene, std::string name, Vec3 position) {
    return AddModel(scene.Create(std::move(name), position), art::FreightContainer(0)).Owner();
}

// The gates stand in driving order, by their distance from the start. The one at -35 lies behind
// the bus, where it is not met by driving straight on.
void BuildStreamingGates(const Stand& stand) {
    AddChaseCamera(stand, AddSimpleBus(stand).Owner());
    // Piece "01" is the initial map, which gives the "Unload 01" gate something to remove.
    AddMapManager(stand.scene).initialMapKey = "01";
    stand.Gate("Load 02", 15, ui::kGreen).Add<LoadZone>().mapToLoad = "02";
    stand.Gate("Unload 01", 30, ui::kRed).Add<UnloadZone>().mapToUnload = "01";

    auto& swap = stand.Gate("Swap", 45, ui::kGold).Add<MapLoaderTrigger>();
    // The two containers stand at 60, which is 15 beyond the gate at 45, one on each side of the
    // road, so the driver sees the swap ahead.
    swap.mapsToDeactivate = {AddContainer(stand.scene, "Before the swap", {-9, 0, 60})};
    swap.mapsToActivate = {AddContainer(stand.scene, "After the swap", {9, 0, 60})};
    // Starts inactive, or the swap would have nothing to bring into view.
    swap.mapsToActivate.front()->SetActive(false);

    auto& preloader = stand.Gate("Preload", 60, ui::kBlue).Add<MapPreloader>();
    // The unloader works through the preloader of the gate at 60, so that one has to be created
    // first.
    stand.Gate("Unload scene", 90, ui::kNavy).Add<MapUnloader>().preloader = preloader;
    stand.Gate("Idle", 105, kWhite).Add<MapTrigger>();
    stand.Gate("To the coast", -35, ui::kRed).Add<LoadMap2OnTrigger>();
}

void BuildLoaders(const Stand& stand) {
    stand.Overlook({0, 7, -14}, {0, 2, 20});
    SceneObject& loaders = stand.scene.Create("Loaders");
    auto& remote = loaders.Add<RemoteMapLoader>();
    remote.mapReference = "01";
    remote.cityMakerParent = loaders;
    remote.objectsToDeactivate = {AddContainer(stand.scene, "Stand-in", {0, 0, 10})};
    // The dialog is the object that the loader gets as its panel, while the bar is built inside
    // `panel`, the dialog's content.
    const auto [dialog, panel] = stand.Dialog("Downloading");
    remote.downloadingPanel = dialog;
    remote.downloadProgressBar = ui::LoadingBar(*panel);
    // This loader is added to the same object as the remote one, but its download is tied to the
    // button.
    stand.Action("Load template", loaders.Add<LocalPrefabLoader>(), &LocalPrefabLoader::OnDownloadButtonClick);
}

void BuildSelfTest(const Stand& stand) {
    stand.ShowParkedBus();
    SceneObject& object = stand.scene.Create("Self-test");
    auto& tester = object.Add<MapDownloaderTester>();
    tester.testLabels = {"maps"};
    tester.testDependencies = {"rozuzoru-north"};
    tester.searchKeywords = {kOffroadContentKey, kRozuzoruContentKey};
    auto& view = object.Add<ReportView>();
    view.tester = tester;
    // The caption starts empty and is filled by `ReportView`. `Plain` shows any tags in the report
    // as they are, and the list scrolls once the text outgrows its height of 780.
    view.label = ui::Caption(ui::ScrollList(stand.Sheet({1000, 0}), {.size = {0, 780}}).content, "").Left().Plain();
    stand.Action("Run test", tester, &MapDownloaderTester::RunTest);
    stand.Action("Search", tester, &MapDownloaderTester::RunKeywordSearchOnly);
    stand.Action("Clear cache", tester, &MapDownloaderTester::ClearCache);
    // Calls a `MapDownloader` added for this button, whereas "Clear cache" goes to the tester.
    stand.Action("Forget maps", object.Add<MapDownloader>(), &MapDownloader::ClearDownloadData);
}

void BuildLevelChanges(const Stand& stand) {
    stand.ShowParkedBus();
    // Neither action here has a component of its own, so the canvas serves as the handler's owner.
    stand.Action("Switch level", stand.canvas,
                 [] { GameManager::Instance()->Start(LevelSwitch::SwitchLevel(kCoastMap)); });
    stand.Action("Loader scene", stand.canvas, [] {
        // The destination travels through `kNextPlayableScene` and not as an argument, so it must
        // be set before the loader scene is requested.
        kNextPlayableScene.Set(kCoastMap);
        Scenes::Load(kLoaderScene);
    });
}

constexpr Exhibit kExhibits[]{
    {"Streaming gates", "layers",
     "Green loads a piece, red unloads one, gold swaps two, blue brings a scene and navy takes it away. White does "
     "nothing. The gate behind you loads the coast town alone.",
     BuildStreamingGates},
    {"Loaders", "download", "One yard is fetched at the start, another by the button.", BuildLoaders},
    {"Content self-test", "fact_check", "Checks the server's catalog.", BuildSelfTest},
    {"Level changes", "swap_horiz", "Two other ways into the coast town.", BuildLevelChanges},
};

}  // namespace

std::span<const Exhibit> ContentExhibits() { return kExhibits; }

}  // namespace busline::workshop
