/*
 * Assembles the menu scene. `PrepareMenuScene` does the heavy work ahead and returns
 * `BuildMenuScene`, which sets up the depot and then `StartMenu`'s core objects: manager, canvas,
 * layers, camera and music. The `Menu` made there is passed from one building step to the next,
 * and each adds its panel or leaves references for a later one, so the order of the steps matters.
 */
#include "scenes/menu/menu_scene.h"

#include "art/depot/depot.h"
#include "art/menu/menu_pictures.h"
#include "art/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/menus/flow/panel_queue.h"
#include "game/menus/idle_frame_rate.h"
#include "game/playerdata/links/update_banner.h"
#include "game/shell/boot/fader_cleanup.h"
#include "scenes/garage/garage.h"
#include "scenes/menu/map_downloads.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/onboarding/onboarding.h"
#include "scenes/online/update_banner_screen.h"
#include "scenes/rewards/gifts_screen.h"
#include "scenes/rewards/menu_rewards.h"
#include "scenes/world/environment.h"

namespace busline {
namespace {

constexpr Vec3 kEye{-8.6f, 2.5f, 10.6f};
/// Ahead of the bus's middle, which sets the bus beside the main panel's buttons.
constexpr Vec3 kLookTarget{0.9f, 1.7f, 2};

void AddDepot(Scene& scene) {
    const art::DepotArt& depot = art::Depot();
    SceneObject& root = scene.Create("Depot");
    SceneObject& ground = root.AddChild("Ground");
    ground.SetLayer(Layer::Ground);
    AddModel(ground, depot.ground);
    // The hall encloses the bus; if it cast shadows, it would keep the daylight off what stands
    // inside.
    AddModel(root.AddChild("Hall"), depot.hall).castsShadows = false;
    AddModel(root.AddChild("Furnishing"), depot.furnishing);
    AddDaylight(scene, {.sunHeading = art::DepotArt::kSunHeading});
}

SceneObject& AddCamera(Scene& scene) {
    // The view direction is target minus eye, here (9.5, -0.8, -8.6): across the depot and
    // slightly down.
    SceneObject& camera = scene.Create("Main Camera", kEye, LookRotation(kLookTarget - kEye));
    camera.SetTag(kMainCameraTag);
    camera.Add<Camera>().fieldOfView = 45;
    camera.Add<AudioListener>();
    return camera;
}

/// Darkens the top of the view, so that every panel's header reads against the depot's roof.
SceneObject& AddBackground(SceneObject& canvas) {
    auto background = ui::Page(canvas, "Background");
    auto shade = ui::Shape(background, ui::kNavy.WithAlpha(0.7f)).Fill().Height(280);
    // Replaces the anchors that `Fill` set, so the shade is a strip 280 units high along the top
    // edge. The transparent bottom tint fades it out downwards.
    shade.Transform().SetAnchors(ui::kTopLeft, ui::kTopRight);
    shade.Transform().SetPivot(ui::kTop);
    shade->bottomTint = kWhite.WithAlpha(0);
    return background;
}

AudioSource& AddMusic(Scene& scene) {
    auto& music = scene.Create("Menu Music").Add<AudioSource>();
    music.clip = art::sounds::MenuTuneLoop();
    music.loop = true;
    return music;
}

/// Tells of a load or a save of the profile without standing in the player's way.
void AddSyncNotice(const Menu& menu) {
    auto notice = ui::Pill(ui::Canvas(menu.scene, "Sync Canvas", Menu::kPanelsSortOrder)).Named("SyncNotice");
    ui::Icon(notice, "cloud_sync", 36, ui::kBlue);
    // The live data gets both the text and the pill, which starts hidden, and can show them when
    // there is something to tell.
    menu.liveData.views.loadingText = ui::Caption(notice, "").OneLine();
    menu.liveData.views.loadingPanel = notice.At(ui::kTop, {0, 48}).Hidden();
}

/// The update banner stands alone over the depot, so that no panel's texts show through it.
void AddBannerOverThePanels(const Menu& menu) {
    AddUpdateBanner(menu.scene);
    const auto* banner = menu.scene.Find<UpdateBannerManager>();
    // The layers' parent is the canvas, and that is where `AddQueuedLayer` puts the queue. If
    // there is no banner manager or no queue, nothing is blocked.
    auto* queue = menu.panelLayer.Parent()->Get<PanelQueue>();
    if (banner && queue) queue->blockers.emplace_back(banner->bannerContainer);
}

Menu StartMenu(Scene& scene) {
    SceneObject& object = scene.Create("MenuManager");
    object.Add<MenuSceneCleanup>();
    object.Add<IdleFrameRate>();
    object.Add<MainMenuLiveRefresh>();
    auto& manager = object.Add<MenuManager>();
    auto canvas = ui::Canvas(scene, "Menu Canvas", Menu::kPanelsSortOrder);
    manager.bgPanel = AddBackground(canvas);

    // Members are initialized from top to bottom, so the layers join the queue as language, entry,
    // welcome, panels. Reordering them in `Menu` would change which layer goes first.
    return {.scene = scene,
            .manager = manager,
            .liveData = object.Add<LiveDataUIBinder>(),
            .music = AddMusic(scene),
            .camera = AddCamera(scene),
            .displayBus = scene.Create("Display Bus"),
            .languageLayer = menus::AddQueuedLayer(canvas, "Language"),
            .entryLayer = menus::AddQueuedLayer(canvas, "Entry"),
            .welcomeLayer = menus::AddQueuedLayer(canvas, "Welcome"),
            .panelLayer = menus::AddQueuedLayer(canvas, "Panels")};
}

void BuildMenuScene(Scene& scene) {
    AddDepot(scene);
    // Lives only until this function returns. The scene's objects outlast it, so callbacks may
    // keep references to those but not to `menu` itself.
    Menu menu = StartMenu(scene);
    AddSyncNotice(menu);
    menus::AddMainPanel(menu);
    menus::AddPlayFlow(menu);
    // Needs the map cards in `menu` to be set, and so comes after the play flow.
    AddMapDownloads(menu);
    AddGarage(menu);
    menus::AddSettings(menu);
    menus::AddProfile(menu);
    menus::AddLeaderboard(menu);
    menus::AddCoinPanel(menu);
    menus::AddLanguagePanel(menu);
    menus::AddEntryPanel(menu);
    menus::AddQuitPopup(menu);
    // Follows the panels and looks up the queue that `StartMenu` created.
    AddBannerOverThePanels(menu);
    AddLevelRewards(menu);
    AddMenuIntro(menu);
}

SceneBuilder PrepareMenuScene(PrepareProgress&) {
    PrepareEnvironment();
    PrepareGiftsScreen();
    // The result is dropped: the call is made for its work, ahead of the builder, which asks for
    // the depot again. The same goes for the tune below.
    art::Depot();
    PrepareGarage();
    art::PrepareMenuPictures();
    art::sounds::MenuTuneLoop();
    return BuildMenuScene;
}

}  // namespace

SceneRecipe MenuSceneRecipe() { return {kMenuScene, PrepareMenuScene}; }

}  // namespace busline
