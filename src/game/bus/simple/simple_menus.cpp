/*
 * Freezes the game for the simple bus's pause panel, shows and hides its menu objects, and loads
 * scenes by their place in the build list.
 */
#include "game/bus/simple/simple_menus.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"

namespace busline {

namespace {

void LoadBuildIndex(int index) {
    if (const std::optional<std::string> name = Scenes::NameInBuild(index)) return Scenes::Load(*name);
    Log::Error("The build has no scene at index {}.", index);
}

}  // namespace

void FreezeGame(bool isFrozen) {
    // Freezes aren't counted: one call with false ends them all and sets the scale to 1, whatever
    // it was before.
    Time::SetScale(isFrozen ? 0 : 1);
    Audio::SetPaused(isFrozen);
}

void hudController::ShowPanel(bool isShown) const {
    SetActive(toSetActive, isShown);
    FreezeGame(isShown);
}

void hudController::toMainMenu() const {
    Resume();  // The pause would outlast this scene.
    LoadBuildIndex(0);
}

void MainMenu::ShowAll(bool isShown) const {
    for (SceneObject* object : toSetActive) SetActive(object, isShown);
}

void MainMenu::Exit() const { Engine::Current().Quit(); }

// A scene that isn't in the build list counts as -1, so index 0 loads. After the last scene,
// LoadBuildIndex logs an error and loads nothing.
void MainMenu::RurudidMap() const { LoadBuildIndex(Scenes::BuildIndexOf(Scenes::Active().Name()).value_or(-1) + 1); }

}  // namespace busline
