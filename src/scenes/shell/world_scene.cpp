#include "game/shell/boot/fader_cleanup.h"
#include "game/shell/boot/game_bootstrap.h"
#include "game/shell/levels/game_manager.h"
#include "game/shell/material_shader_refresh.h"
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

void BuildWorldScene(Scene& scene) {
    const Driving driving = AddDriving(scene);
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
