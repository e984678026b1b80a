/*
 * Sets up the surroundings that the workshop's exhibits share: ground with daylight, a canvas, and
 * a placard with a title, a hint and a grid for buttons. AddStand creates these and returns a
 * Stand, which holds references into the scene and owns nothing. Its methods then add panels,
 * buttons, gates and cameras on request. No camera exists until Overlook is called, directly or
 * through ShowParkedBus.
 */
#include "scenes/workshop/stand.h"

#include "art/bus/bus.h"
#include "art/workshop/test_ground.h"
#include "engine/physics/collider.h"
#include "engine/render/terrain.h"
#include "scenes/driving/cameras.h"
#include "scenes/driving/hud.h"
#include "scenes/maps/scenery_objects.h"
#include "scenes/world/environment.h"
#include "scenes/world/volumes.h"

namespace busline::workshop {

namespace {

void AddTestGround(Scene& scene) {
    constexpr float kWidth = 2 * art::TestGroundArt::kReach;
    constexpr float kSight = 260;
    const art::TestGroundArt& art = art::TestGround();
    SceneObject& root = scene.Create("TestGround");
    root.Add<Terrain>();
    AddSceneryMeshes(root, art.scenery, art.materials, kSight);
    AddSceneryColliders(root, art.scenery);

    SceneObject& ground = root.AddChild("Ground");
    ground.SetLayer(Layer::Ground);
    AddModel(ground, art.ground);
    AddModel(ground.AddChild("Markings"), art.markings);
    // The slab is 2 thick and its centre lies 1 below the origin, so its top is at height 0, level
    // with the ground.
    ground.AddChild("Slab", -kUp).Add<BoxCollider>().size = {kWidth, 2, kWidth};
    AddDaylight(scene);
}

}  // namespace

Stand AddStand(Scene& scene, const std::string& title, const std::string& hint) {
    AddTestGround(scene);
    // One below the HUD's order, so that an exhibit's HUD is drawn over the stand.
    auto canvas = ui::Canvas(scene, "Stand Canvas", kHudSortOrder - 1);
    auto placard = ui::Panel(canvas, {.size = {600, 0}, .gap = 16}).At(ui::kTopLeft, Vec2{ui::kMargin});
    ui::Title(placard, ui::Literal(title)).Left().Tint(ui::kGold);
    ui::Caption(placard, ui::Literal(hint)).Left();
    // The values follow the order of Stand's fields. Two cells of 252 and a gap of 12 take 516 of
    // the placard's 600.
    return {scene, canvas, placard, ui::Grid(placard, {252, 64}, 2, 12)};
}

ui::Widget<Button> Stand::ActionButton(const std::string& label) const {
    return ui::Button(actions, ui::Literal(label)).Named(label).TextSize(ui::kSmallText);
}

// Each call makes a new panel at the same place, so a second sheet would lie over the first.
ui::Widget<VerticalLayout> Stand::Sheet(Vec2 size) const {
    return ui::Panel(canvas, {.size = size, .gap = 16}).At(ui::kTopRight, {ui::kMargin, 152});
}

// Show or hide the first object and put content into the second. The panel is inside the modal, so
// it appears and disappears with it.
std::pair<SceneObject*, SceneObject*> Stand::Dialog(const std::string& title) const {
    auto modal = ui::Modal(canvas, title).Hidden();
    auto panel = ui::Panel(modal, {.size = {720, 0}});
    ui::Title(panel, ui::Literal(title));
    return {&modal.Object(), &panel.Object()};
}

// The trigger box sits on the returned object itself, and the arch on a child. Components that
// should react to the trigger can therefore be added straight to the result.
SceneObject& Stand::Gate(std::string name, float distance, Color color) const {
    SceneObject& gate = scene.Create(std::move(name), kForward * distance);
    AddModel(gate.AddChild("Gantry"), art::Gantry(color));
    AddTriggerBox(gate, {10, 6, 1});
    return gate;
}

// Eye and target must differ, as the view is turned along target minus eye. The defaults give (13,
// -2.7, -15), a look slightly downwards.
VirtualCamera& Stand::Overlook(Vec3 eye, Vec3 target) const {
    AddMainCamera(scene);
    auto& camera = scene.Create("Shot", eye, LookRotation(target - eye)).Add<VirtualCamera>();
    camera.fieldOfView = 52;
    return camera;
}

// This already sets up a camera through Overlook, so a builder that calls it needs no shot of its
// own.
void Stand::ShowParkedBus() const {
    SceneObject& bus = scene.Create("Parked Bus");
    AddModel(bus, art::ParkedBus(art::BusKind::Route));
    AddModel(bus.AddChild("Shadow"), art::Bus(art::BusKind::Route).shadow).castsShadows = false;
    Overlook({-15, 4.5f, 17}, {-6.5f, 3.2f, -5});  // The bus stands under the placard, clear of the sheet.
}

}  // namespace busline::workshop
