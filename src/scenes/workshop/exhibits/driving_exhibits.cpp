/*
 * Sets up the driving exhibits, from a simple bus with coins, a stop and menus to the full vehicle
 * kit. The `Build` functions assemble a whole stand, and the `Add` functions contribute one
 * feature each. Most features follow one pattern: add a component, give it the dialog or object it
 * controls, then bind buttons back to that component's methods. Distances run along z, ahead of
 * the bus.
 */
#include "art/markers/markers.h"
#include "art/workshop/test_ground.h"
#include "game/bus/controls/dashboard_slider.h"
#include "game/bus/simple/simple_course.h"
#include "game/bus/simple/simple_menus.h"
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/menus/tutorial/tutorial_hooks.h"
#include "game/missions/markers/arrows.h"
#include "game/missions/passengers/bus_stop_passengers.h"
#include "game/missions/passengers/bus_stop_setup_helper.h"
#include "game/missions/stops/bus_stop.h"
#include "game/missions/stops/mission_triggers.h"
#include "game/shell/placement/bus_spawn_manager.h"
#include "game/world/traffic/traffic_system.h"
#include "kits/vehicle/addons/aero_dynamics.h"
#include "kits/vehicle/controls/dashboard_button.h"
#include "kits/vehicle/input_manager.h"
#include "scenes/driving/driving.h"
#include "scenes/missions/checkpoint_course.h"
#include "scenes/missions/mission_markers.h"
#include "scenes/vehicles/fuel_station.h"
#include "scenes/workshop/exhibits/exhibits.h"
#include "scenes/workshop/simple_bus.h"
#include "scenes/world/volumes.h"

namespace busline::workshop {
namespace {

// Three coins in a line at 12, 20 and 28, short of the stop zone at 48. Their colliders are
// triggers, so the bus passes through them instead of hitting them.
void AddPickUps(Scene& scene) {
    for (const float distance : {12.0f, 20.0f, 28.0f}) {
        SceneObject& coin = scene.Create("PickUp", {0, 1.6f, distance});
        AddModel(coin, art::GiantCoin());
        coin.Add<SphereCollider>().isTrigger = true;
        coin.Add<FloatingAndRotating>();
    }
}

void AddStopZone(const Stand& stand) {
    SceneObject& zone = stand.scene.Create("Workshop Stop", {0, 0, 48});
    AddTriggerBox(zone, {4, 4, 12});
    // `GlowingBay` takes the colour and returns a builder, which is then run on the child.
    GlowingBay(ui::kGreen)(zone.AddChild("Bay"));
    auto& stop = zone.Add<BusTriggers>();
    const auto [dialog, panel] = stand.Dialog("Arrived");
    stop.indicatorToShow = dialog;
    // Built hidden, as the message belongs to the arrival. `BusTriggers` holds the reference to
    // it.
    stop.textMessage = ui::Body(stand.placard, ui::Literal("The bus is at the stop.")).Left().Hidden();
    // The dialog's button closes through the same `BusTriggers` that was given the dialog, so both
    // ends stay in one component.
    ui::ButtonRow(*panel, {{ui::Literal("Drive on"), stop, &BusTriggers::Close, ui::Main}});
}

// The component sits on the canvas and not in the dialog, so its "Pause" button works while the
// dialog is hidden.
void AddSimplePause(const Stand& stand) {
    auto& pause = stand.canvas.Add<hudController>();
    const auto [dialog, panel] = stand.Dialog("Paused");
    pause.toSetActive = dialog;
    stand.Action("Pause", pause, &hudController::Pause);
    ui::ButtonRow(*panel, {{ui::Literal("Resume"), pause, &hudController::Resume, ui::Main},
                           {ui::Literal("Start the game"), pause, &hudController::toMainMenu}});
}

void AddSimpleMenu(const Stand& stand) {
    auto& menu = stand.canvas.Add<MainMenu>();
    const auto [dialog, panel] = stand.Dialog("Simple menu");
    // A list here, unlike the single object that `hudController` takes under the same name.
    menu.toSetActive = {dialog};
    stand.Action("Menu", menu, &MainMenu::PlayGame);
    ui::ButtonRow(*panel, {{ui::Literal("Close"), menu, &MainMenu::Close, ui::Main},
                           {ui::Literal("Next scene"), menu, &MainMenu::RurudidMap},
                           {ui::Literal("Exit"), menu, &MainMenu::Exit, ui::Danger}});
}

void BuildSimpleBus(const Stand& stand) {
    AddChaseCamera(stand, AddSimpleBus(stand, Steering::Wheel).Owner());
    AddPickUps(stand.scene);
    AddStopZone(stand);
    AddSimplePause(stand);
    AddSimpleMenu(stand);
}

void BuildCheckpoint(const Stand& stand) {
    AddChaseCamera(stand, AddSimpleBus(stand).Owner());
    // Passes the builder function itself, which the scene runs to create the course.
    stand.scene.Create(BuildCheckpointCourse);
}

void BuildStopFittings(const Stand& stand) {
    SceneObject& bus = AddSimpleBus(stand).Owner();
    AddChaseCamera(stand, bus);
    // An empty object at the bus's side: it has a place and a tag but no model of its own.
    bus.AddChild("Door", {-1.3f, 0, 3}).SetTag(kDoorTag);

    SceneObject& stop = stand.Gate("Sample Stop", 24, ui::kGold);
    // The stop gets its group ID before the setup helper joins it on the same object.
    stop.Add<BusStopN>().stopGroupId = "sample";
    stop.Add<BusStopSetupHelper>();
    stop.Add<MissionEndTrigger>();
    stop.Add<Civis::DataSpawn>();

    // Two objects on purpose: `DirectionArrow` sits on the outer one, while the inner one keeps
    // the fixed turn and scale that shape the model.
    SceneObject& pointer = bus.AddChild("DirectionArrow", {0, 4, 0});
    // The turn of -90 about x swings the model's downward tip to point forward. Its y scale of 2
    // thus becomes length, and its z scale of 0.05 becomes a vertical thickness.
    SceneObject& shape = pointer.AddChild("Arrow", kForward * 2.0f, Euler(-90, 0, 0));
    shape.SetLocalScale({0.8f, 2, 0.05f});  // Flat, or it is a mere hexagon from behind.
    AddModel(shape, art::DownArrow(ui::kGold));
    auto& arrow = pointer.Add<DirectionArrow>();
    arrow.player = bus;
    arrow.target = stop;
}

void AddGearControls(const Stand& stand, CameraReverseBiasController& reverseView) {
    using enum DashboardButton::Type;
    for (const auto& [label, type] : {std::pair{"Neutral", GearN}, std::pair{"Gear up", GearUp}}) {
        const auto button = stand.ActionButton(label);
        // No click handler is bound here; `type` tells the `DashboardButton` component which
        // control it is.
        button.Add<DashboardButton>().type = type;
        button.Add<Ostrel_DashboardButton_TutorialHook>();
    }
    auto lever = ui::Slider(stand.placard).Named("GearSlider");
    // Together with whole numbers, this makes the slider stop on `GearSelector` values. The limit
    // follows `P`, so a selector numbered after it would be out of reach.
    lever->maxValue = static_cast<float>(GearSelector::P);
    lever->wholeNumbers = true;
    lever.Add<Ostrel_UI_DashboardSlider>().revgear = reverseView;
}

void BuildKitBus(const Stand& stand) {
    const Driving driving = AddDriving(stand.scene);
    // The follow camera is handed to the two controllers below, so the one that came with the
    // driving setup is switched off to keep it from steering the same camera.
    driving.cameras.followController->SetEnabled(false);
    SceneObject& controllers = stand.scene.Create("Follow Controllers");
    auto& freeLook = controllers.Add<FreeLookCameraController>();
    auto& reverseView = controllers.Add<CameraReverseBiasController>();
    freeLook.virtualCam = reverseView.virtualCam = driving.cameras.follow;
    // The reversing view also knows the free-look controller, since both act on one virtual
    // camera.
    reverseView.freeLookController = freeLook;
    AddGearControls(stand, reverseView);

    // The detectors need a tutorial to report to, but its lessons would lock the controls.
    SceneObject& lessons = stand.scene.Create("Idle Tutorial");
    // Deactivated before the manager is added, so the manager does not join an active object.
    lessons.SetActive(false);
    lessons.Add<BusTutorialManager>();
    controllers.Add<Ostrel_MobileInputMonitor>();
    controllers.Add<AutoOstrelTutorialDetector>();

    // The arch works as a fuel station, and the drain test allows the tank to be emptied for
    // trying it.
    AddFuelSales(stand.Gate("Fuel Station", 30, ui::kGreen), {10, 4, 14}).enableDrainTest = true;
    stand.scene.Create("SpawnPoint").Add<SpawnPoint>();
    auto& spawner = stand.scene.Create("BusSpawnManager").Add<BusSpawnManager>();
    // The routine is both made by and started on the spawner. The lambda holds it by reference, so
    // the spawner must last as long as the button can be pressed.
    stand.Action("Respawn", spawner, [&spawner] { spawner.Start(spawner.StableWarpRoutine()); });
    // Relies on the bus carrying `Ostrel_AeroDynamics`, as the result of `Get` is dereferenced at
    // once.
    stand.Action("Set upright", *driving.bus->Get<Ostrel_AeroDynamics>(), &Ostrel_AeroDynamics::ManualResetOnRoad);
    // `ToggleHighBeam` is static and has no object to own the handler, so the canvas takes that
    // part.
    stand.Action("High beam", stand.canvas, [] { VehicleInputManager::ToggleHighBeam(); });
}

constexpr Exhibit kExhibits[]{
    {"Simple bus", "directions_bus", "Take the coins, then wait three seconds in the green bay.", BuildSimpleBus},
    {"Checkpoint", "flag", "Wait in the blue bay until the barrier opens, then reach the gold one.", BuildCheckpoint},
    {"Stop fittings", "place", "A stop that sets itself up, and an arrow that points to it.", BuildStopFittings},
    {"Gear slider", "tune",
     "The slider runs D, N, R, P. Reversing turns the view, and so does a drag on the right. X drains the tank, and "
     "the arch sells fuel.",
     BuildKitBus},
};

}  // namespace

std::span<const Exhibit> DrivingExhibits() { return kExhibits; }

}  // namespace busline::workshop
