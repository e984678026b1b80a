/*
 * Builds the two waiting screens from the same title screen and loading strip, and wires the parts
 * of the strip into the component that runs each scene.
 */
#include "game/shell/levels/loader_controller.h"
#include "game/shell/localization.h"
#include "game/shell/startup/loading_manager.h"
#include "game/shell/startup/stylish_loading_screen.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/shell/title_screen.h"

namespace busline {
namespace {

/// Over the world scene's own panel, which loads beside the loader.
constexpr int kLoaderSortOrder = 1100;

void BuildLoadingScene(Scene& scene) {
    SceneObject& screen = AddTitleScreen(ui::Canvas(scene, "LoadingCanvas"));
    AddProfileNotice(screen);
    const LoadingStrip strip = AddLoadingStrip(screen);
    // The manager below is handed the fill itself. Left enabled, the slider would drive that same
    // image.
    strip.bar.SetEnabled(false);
    // No component here is given the percentage, so its object is hidden and the status line is
    // centred.
    strip.percentage.Owner().SetActive(false);
    strip.status.style.align = Align::Center;

    SceneObject& controller = scene.Create("LoadingManager");
    auto& manager = controller.Add<LoadingManager>();
    manager.fillImage = strip.fill;
    manager.failureText = strip.status;
    // Tips and the failure message share one label, so whichever is written last replaces the
    // other.
    controller.Add<StylishLoadingScreen>().tipText = strip.status;
}

void BuildLoaderScene(Scene& scene) {
    const LoadingStrip strip = AddLoadingStrip(AddTitleScreen(ui::Canvas(scene, "LoaderCanvas", kLoaderSortOrder)));
    strip.status.text = Localized("LOADER_STATUS");
    auto& loader = scene.Create("LoaderController").Add<LoaderController>();
    loader.progressBar = strip.bar;
    loader.progressText = strip.percentage;
}

}  // namespace

SceneRecipe LoadingSceneRecipe() { return {kLoadingScene, BuildLoadingScene}; }
SceneRecipe LoaderSceneRecipe() { return {kLoaderScene, BuildLoaderScene}; }

}  // namespace busline
