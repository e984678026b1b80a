#include "game/shell/boot/fader_cleanup.h"
#include "game/shell/boot/game_bootstrap.h"
#include "game/shell/boot/scene_binding_events.h"
#include "game/shell/levels/game_manager.h"
#include "game/shell/material_shader_refresh.h"
#include "kits/vehicle/addons/crash_effects.h"
#include "scenes/driving/driving.h"
#include "scenes/onboarding/onboarding.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/shell/title_screen.h"

namespace busline {
namespace {

/// Over every canvas of the drive and of its map.
constexpr int kLoadingSortOrder = 1000;

GameBootstrap& AddBoot(Scene& scene) {
    SceneObject& panel = AddTitleScreen(ui::Canvas(scene, "BootCanvas", kLoadingSortOrder), "LoadingPanel");
    const LoadingStrip strip = AddLoadingStrip(panel);

    SceneObject& object = scene.Create("GameBootstrap");
    object.Add<KillStrayFadersOnStart>();
    object.Add<MissionManagerr>();
    object.Add<MaterialShaderRefresh>();
    auto& boot = object.Add<GameBootstrap>();
    boot.loadingPanel = panel;
    boot.loadingBar = strip.bar;
    boot.loadingText = strip.status;
    boot.percentageText = strip.percentage;
    return boot;
}

/// The bus falls until it has a map, and may strike that map in the moment before it is stood on the spawn point.
void HushCrashesUntilPlaced(SceneObject& bus) {
    CrashEffects* crashes = bus.Get<CrashEffects>();
    crashes->SetEnabled(false);
    SceneBindingEvents::OnLevelLoaded.Add(crashes, [crashes] { crashes->SetEnabled(true); });
}

void BuildWorldScene(Scene& scene) {
    const Driving driving = AddDriving(scene);
    HushCrashesUntilPlaced(*driving.bus);
    AddFirstDrive(scene, driving);
    AddBoot(scene).gameCanvas = driving.hud.canvas;
}

SceneBuilder PrepareWorldScene(PrepareProgress&) {
    PrepareDriving();
    return BuildWorldScene;
}

}  // namespace

SceneRecipe WorldSceneRecipe() { return {kWorldScene, PrepareWorldScene}; }

}  // namespace busline
