/*
 * Shows a list of exhibits on the test ground and opens the chosen one in a scene of its own.
 * BuildWorkshop gathers the groups into one grid of buttons, and a click passes the entry to Open,
 * which loads a fresh stand and runs the entry's builder on it. An opened exhibit has no list, so
 * the guide's buttons, made along with the list, are the way back.
 */
#include "scenes/workshop/workshop_scene.h"

#include "art/workshop/test_ground.h"
#include "engine/core/engine.h"
#include "game/bus/simple/simple_menus.h"
#include "game/shell/persistent_singleton.h"
#include "game/shell/scene_names.h"
#include "scenes/workshop/container_yard.h"
#include "scenes/workshop/exhibits/exhibits.h"

namespace busline {

namespace {

using namespace workshop;

/// Over every loading panel.
constexpr int kGuideSortOrder = 2000;

/// The way back to the list, from wherever an exhibit has led.
class WorkshopGuide : public PersistentSingleton<WorkshopGuide> {
public:
    // Undoes what an exhibit may have left behind outside its scene, a frozen game and the debug
    // lines, before the list is loaded.
    void ShowList() const {
        FreezeGame(false);
        Engine::Current().drawsDebug = false;
        Scenes::Load(kWorkshopScene);
    }

    void ToggleDebugLines() const { Engine::Current().drawsDebug = !Engine::Current().drawsDebug; }
};

// The guide sits on the same canvas as its buttons, so they last exactly as long as the object
// they call.
void AddGuide(Scene& scene) {
    auto canvas = ui::Canvas(scene, "WorkshopGuide", kGuideSortOrder);
    auto& guide = canvas.Add<WorkshopGuide>();
    auto row = ui::Row(canvas, {.gap = 16}).At(ui::kTop, {340, ui::kMargin});
    ui::RoundButton(row, "apps", ui::Glass).Named("Exhibits").Keys({Key::Tab}).OnClick(guide, &WorkshopGuide::ShowList);
    ui::RoundButton(row, "timeline", ui::Glass).Named("DebugLines").OnClick(guide, &WorkshopGuide::ToggleDebugLines);
}

// The recipe reuses the workshop's scene name with a different builder. The load is asynchronous
// and the builder holds the exhibit by reference, so the entry must live in static storage and not
// in a temporary.
void Open(const Exhibit& exhibit) {
    const SceneBuilder build = [&exhibit](Scene& scene) {
        exhibit.build(AddStand(scene, exhibit.title, exhibit.hint));
    };
    Scenes::LoadAsync(SceneRecipe(kWorkshopScene, build), LoadMode::Single);
}

void BuildWorkshop(Scene& scene) {
    RegisterYardLoaders();
    const Stand stand = AddStand(scene, "Workshop", "Tab comes back to this list. The terminal shows the log.");
    stand.ShowParkedBus();
    // Three cells of 340 and two gaps of 12 need 1044, more than the sheet's default width of 720,
    // so the sheet is not given that default.
    auto list = ui::Grid(stand.Sheet({0, 0}), {340, 72}, 3, 12);
    for (const auto group :
         {DrivingExhibits(), CameraExhibits(), ContentExhibits(), ToolExhibits(), InterfaceExhibits()}) {
        // The loop copies spans, not entries, so the reference captured by a button leads to the
        // table itself and stays valid after the loop.
        for (const Exhibit& exhibit : group) {
            ui::Button(list, ui::Literal(exhibit.title), exhibit.icon)
                .Named(exhibit.title)
                .TextSize(ui::kSmallText)
                .OnClick(scene, [&exhibit] { Open(exhibit); });
        }
    }
    AddGuide(scene);
}

SceneBuilder PrepareWorkshop(PrepareProgress&) {
    // The result is dropped here: the call is made so that the art is ready when AddTestGround
    // asks for it.
    art::TestGround();
    return BuildWorkshop;
}

}  // namespace

SceneRecipe WorkshopSceneRecipe() { return {kWorkshopScene, PrepareWorkshop}; }

}  // namespace busline
