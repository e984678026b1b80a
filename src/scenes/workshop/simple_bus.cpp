/*
 * Assembles a drivable bus from the route bus art, together with the on-screen controls that steer
 * it. AddSimpleBus makes the vehicle first, because the pedals, steering, gear lever and
 * speedometer are each bound to its controller or its rigid body. Touch controls and keys sit on
 * the same widgets, which call press and release methods of the controller. AddChaseCamera is a
 * separate step that takes the finished bus as the object to follow.
 */
#include "scenes/workshop/simple_bus.h"

#include "art/bus/bus.h"
#include "game/bus/player_tag.h"
#include "game/bus/simple/simple_controls.h"
#include "game/bus/simple/simple_tuning.h"
#include "kits/camera_rig/orbital_follow.h"
#include "scenes/driving/hud_parts.h"

namespace busline::workshop {

namespace {

/// The root stands this far above the ground, as the controller puts the centre of mass below it.
constexpr Vec3 kRootHeight{0, 1.1f, 0};

// Each model gets a child of its own under the body, so that it can be moved or hidden alone. A
// door's child stands at its hinge, so turning that child swings the leaf about the hinge.
void AddCoachwork(SceneObject& body, const art::BusArt& art) {
    for (const Model* model : {&art.body, &art.roof, &art.trim, &art.interior, &art.headLamps, &art.tailLamps,
                               &art.reverseLamps, &art.rearSticker, &art.namePlate}) {
        AddModel(body.AddChild("Panel"), *model);
    }
    for (const Model& part : art.stockParts) AddModel(body.AddChild("Part"), part);
    for (const art::DoorLeafArt& door : art.doors) AddModel(body.AddChild("Door", door.hinge), door.model);
    AddModel(body.AddChild("Glass"), art.glass).castsShadows = false;
}

// The art is measured from the ground, but the root stands 1.1 above it, so whatever comes from
// the art is shifted down by kRootHeight. A wheel centre at a height of 0.5 becomes -0.6 under the
// root, which is 0.5 above the ground again. A part added without the shift would float 1.1 too
// high.
playerController& AddVehicle(Scene& scene) {
    const BusSettings settings{.mass = 4000};
    const art::BusArt& art = art::Bus(art::BusKind::Route);
    SceneObject& root = scene.Create(kPlayerBusName, kRootHeight);
    root.SetTag(kPlayerTag);
    root.SetLayer(Layer::Player);
    root.Add<RigidBody>().SetMass(settings.mass);
    auto& hull = root.Add<BoxCollider>();
    hull.center = art.collisionBox.Center() - kRootHeight;
    hull.size = art.collisionBox.Size();

    auto& bus = root.Add<playerController>();
    bus.maxBodyRollAngle = 3;
    // The body keeps its pivot at the root, and the shift is made one level lower, on the
    // coachwork. Turning the body thus tilts the coachwork about the root's height. The wheels and
    // the shadow are the root's own children and do not tilt with it.
    bus.busBody = root.AddChild("Body");
    AddCoachwork(bus.busBody->AddChild("Coachwork", -kRootHeight), art);
    AddModel(root.AddChild("Shadow", -kRootHeight), art.shadow).castsShadows = false;
    // The index moves on only in the last statement, so the collider and the visible wheel at one
    // index belong to the same wheel. The controller's two arrays need room for as many wheels as
    // the art has.
    for (size_t i = 0; const art::WheelArt& wheel : art.wheels) {
        auto& collider = root.AddChild("WheelCollider", wheel.center - kRootHeight).Add<WheelCollider>();
        collider.radius = wheel.radius;
        collider.suspensionDistance = settings.suspensionDistance;
        collider.spring = settings.springForce;
        collider.damper = settings.damperForce;
        bus.wheelColliders[i] = collider;
        bus.visualWheels[i++] = AddModel(root.AddChild("Wheel", wheel.center - kRootHeight), wheel.model).Owner();
    }
    return bus;
}

ui::Widget<Image> Drawn(SceneObject& parent, const std::string& drawing, Vec2 size) {
    auto picture = ui::Picture(parent, hud::Drawing(drawing, size.x), size).Named(drawing);
    picture->isTouchTarget = true;
    return picture;
}

using Command = void (playerController::*)();

// Ties a pair of controller methods to the pointer going down and up on one control. The bus must
// outlive the control, since the events keep its address.
void WhileHeld(SceneObject& control, playerController& bus, Command press, Command release) {
    auto& events = control.Add<PointerEvents>();
    events.Pressed.Add(&bus, press);
    events.Released.Add(&bus, release);
}

void AddPedals(SceneObject& canvas, playerController& bus) {
    auto accelerator = Drawn(canvas, "accelerator", {152, 296}).At(ui::kBottomRight, Vec2{ui::kMargin});
    hud::BindKeys(accelerator, {Key::W, Key::Up}, "W");
    WhileHeld(accelerator, bus, &playerController::PressAccelerate, &playerController::ReleaseAccelerate);
    // The 216 is the accelerator's width of 152 plus 64 for the margin and the gap between the
    // pedals.
    auto brake = Drawn(canvas, "brake", {208, 184}).At(ui::kBottomRight, {216, ui::kMargin});
    hud::BindKeys(brake, {Key::S, Key::Down}, "S");
    WhileHeld(brake, bus, &playerController::PressBrake, &playerController::ReleaseBrake);
}

// Both arrows share one release method, so the controller is not told which of them was let go.
void AddArrows(SceneObject& canvas, playerController& bus) {
    constexpr float kSize = 152;
    auto row = ui::Row(canvas).At(ui::kBottomLeft, Vec2{ui::kMargin});
    auto left = ui::RoundButton(row, "chevron_left", ui::Glass, kSize);
    hud::BindKeys(left, {Key::A, Key::Left}, "A");
    WhileHeld(left, bus, &playerController::PressSteerLeft, &playerController::ReleaseSteering);
    auto right = ui::RoundButton(row, "chevron_right", ui::Glass, kSize);
    hud::BindKeys(right, {Key::D, Key::Right}, "D");
    WhileHeld(right, bus, &playerController::PressSteerRight, &playerController::ReleaseSteering);
}

// Unlike the arrows, the wheel binds no keys and no press events: its controller component is
// given the bus and steers it directly.
void AddWheel(SceneObject& canvas, playerController& bus) {
    auto hub = ui::Node(canvas, "Hub").At(ui::kBottomLeft, {220, 220});
    Drawn(hub, "wheel", Vec2{360}).Add<SteeringWheelController>().playerController = bus;
}

// The children are added in the order in which the pill shows them: D, the slider, R. Index 0 must
// stay the forward mark and index 1 the reverse one.
void AddGearLever(SceneObject& canvas, playerController& bus) {
    auto lever = ui::Pill(canvas, ui::kMuted.Shaded(0.7f)).At(ui::kBottomRight, {ui::kMargin, 360});
    auto& gears = lever.Add<GearManager>();
    gears.playerController = bus;
    gears.indicator[0] = ui::Title(lever, ui::Literal("D"));
    gears.gearSlider = ui::Slider(lever, 200).Named("GearLever");
    gears.indicator[1] = ui::Title(lever, ui::Literal("R"));
}

void AddSpeedometer(SceneObject& canvas, playerController& bus) {
    constexpr Vec2 kSize{220};
    // The brake ends at 216 + 208 = 424 from the right edge, so the dial at 448 leaves a gap of
    // 24.
    auto dial = Drawn(canvas, "speed_dial", kSize).At(ui::kBottomRight, {448, ui::kMargin});
    auto& speedometer = dial.Add<Speedometer>();
    // The needle is a child of the dial and has the same size, so the two drawings share one
    // frame.
    speedometer.indicator = Drawn(dial, "speed_needle", kSize);
    speedometer.carRb = bus.Owner().Get<RigidBody>();
    speedometer.maxSpeed = 120;
}

}  // namespace

playerController& AddSimpleBus(const Stand& stand, Steering steering) {
    playerController& bus = AddVehicle(stand.scene);
    AddPedals(stand.canvas, bus);
    (steering == Steering::Wheel ? AddWheel : AddArrows)(stand.canvas, bus);
    AddGearLever(stand.canvas, bus);
    AddSpeedometer(stand.canvas, bus);
    return bus;
}

VirtualCamera& AddChaseCamera(const Stand& stand, SceneObject& bus) {
    // This pose is only a start, as the follow settings below take over. The target must differ
    // from the eye, or there would be no direction to look in.
    VirtualCamera& camera = stand.Overlook(Vec3{0}, kForward);
    camera.follow = bus;
    camera.focusOffset = {0, 2, 1};
    // The offset is 5.5 up and 16 back.
    camera.Owner().Add<OrbitalFollow>().followOffset = {0, 5.5f, -16};
    return camera;
}

}  // namespace busline::workshop
